#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Corvane::Brasswing {

// A private folder for the files a reader harness hands to loaders that only take paths,
// removed with everything in it when the object goes. It lives in memory (/dev/shm) where
// the machine has it, so writing one input per run costs no disk access.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    // Writes the bytes as the whole file (relative to the folder), creating its folders.
    void Write(const std::filesystem::path& name, std::string_view bytes) const;
    // Copies a file or a folder tree into the scratch folder under name.
    void CopyIn(const std::filesystem::path& from, const std::filesystem::path& name) const;
    // The whole file.
    static std::string ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path m_path;
};

}  // namespace Corvane::Brasswing
