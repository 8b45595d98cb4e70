/*
 * Turns a file, a path and a problem into one what() message.
 */
#include "engine/storage/AssetError.h"

namespace engine {

namespace {

std::string Describe(const std::string& file, const std::string& path, const std::string& problem) {
    return path.empty() ? file + ": " + problem : file + ": " + path + ": " + problem;
}

}  // namespace

// The base is built first, so Describe reads the strings before they are moved.
AssetError::AssetError(std::string file, std::string path, std::string problem)
    : std::runtime_error(Describe(file, path, problem)),
      m_file(std::move(file)),
      m_path(std::move(path)),
      m_problem(std::move(problem)) {}

}  // namespace engine
