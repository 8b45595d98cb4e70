/*
 * Reduces a folder to one hash in two passes: the first collects the files' paths, the second goes
 * through them in sorted order and adds each path and its bytes.
 */
#include "replay/AssetsFingerprint.h"

#include "engine/core/StateHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Corvane::Brasswing {

std::string AssetsFingerprint::Of(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Relative paths keep the folder's own location out of the result.
            if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder));
        }
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error(fmt::format("cannot read the assets folder {}: {}", folder.string(), error.what()));
    }
    // The walk's order is the file system's; the fingerprint must not be.
    std::sort(files.begin(), files.end());
    engine::StateHash hash;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(folder / file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The iterators read the stream's buffer directly, so this catches a file that could not
        // be opened.
        if (!in.good() && !in.eof()) throw std::runtime_error("cannot read the asset " + (folder / file).string());
        hash.Add(std::string_view(file.generic_string())).Add(std::string_view(bytes));
    }
    // Zero padding keeps the 16 digits the replay parser demands.
    return fmt::format("{:016x}", hash.value());
}

}  // namespace Corvane::Brasswing
