/*
 * Gives each object its own uniquely named folder, fills it from bytes or existing files, and
 * deletes it on destruction. Copies go through ReadFile and then Write, so each file is held whole
 * in memory on the way and missing parent folders are created.
 */
#include "fuzz/ScratchFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Corvane::Brasswing {

namespace {

std::filesystem::path MemoryBackedTemp() {
    std::error_code error;
    const std::filesystem::path shm = "/dev/shm";
    // The error_code overload makes a missing /dev/shm count as false instead of throwing; access
    // then rules out one this process cannot write to.
    if (std::filesystem::is_directory(shm, error) && ::access(shm.c_str(), W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path();
}

}  // namespace

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel fuzzing jobs apart.
    m_path = MemoryBackedTemp() / ("brasswing-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A killed process never runs the destructor and its id can be reused, so a folder of this
    // name may still hold old files.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

ScratchFolder::~ScratchFolder() {
    // With an error_code a failed removal does not throw; an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void ScratchFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write the scratch file " + file.string());
}

// Copied through streams, which retry interrupted calls: std::filesystem::copy gives up on
// EINTR, and the fuzzer's timer interrupts often.
void ScratchFolder::CopyIn(const std::filesystem::path& from, const std::filesystem::path& name) const {
    if (!std::filesystem::is_directory(from)) {
        Write(name, ReadFile(from));
        return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        // Copying a to b puts a/x/y.json at b/x/y.json; folders without regular files are not
        // recreated.
        if (entry.is_regular_file()) Write(name / entry.path().lexically_relative(from), ReadFile(entry.path()));
    }
}

std::string ScratchFolder::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Corvane::Brasswing
