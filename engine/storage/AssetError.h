#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A problem in an authored data file: which file, where in it, and what is wrong. The
// start-up loader catches it, prints what() and exits with a non-zero code.
class AssetError : public std::runtime_error {
public:
    // path is the JSON path inside the file ("guns[3].level"); empty for the whole file.
    AssetError(std::string file, std::string path, std::string problem);

    const std::string& File() const { return m_file; }
    const std::string& Path() const { return m_path; }
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_file;
    std::string m_path;
    std::string m_problem;
};

}  // namespace engine
