#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads outside files (assets, input scripts) into memory without trusting them: only
// regular files are read (a folder, a FIFO or /dev/zero would block, read as empty or
// never end), and never more than the cap plus one byte, so an oversized file is refused
// before it can take the machine's memory.
class TextFile {
public:
    // The whole file; AssetError naming the file when it is missing, not a regular file,
    // unreadable or larger than maxBytes.
    static std::string Read(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace engine
