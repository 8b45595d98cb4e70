#pragma once

#include <filesystem>
#include <string>

namespace Corvane::Brasswing {

// A fingerprint of an asset folder (every regular file's path inside it and its bytes),
// so that a replay made with other assets is told apart before it is played.
class AssetsFingerprint {
public:
    AssetsFingerprint() = delete;

    // 16 hexadecimal digits; throws std::runtime_error when the folder cannot be read.
    static std::string Of(const std::filesystem::path& folder);
};

}  // namespace Corvane::Brasswing
