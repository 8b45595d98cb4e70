#pragma once

#include <filesystem>

namespace Corvane::Brasswing {

// The board's authored numbers (board.json), read and checked once at start-up.
struct BoardAssets {
    static constexpr const char* kFileName = "board.json";
    // The longest automatic-buyer period board.json may set.
    static constexpr float kMaxSpawnTime = 3600.0f;

    // Seconds between two purchases of the automatic buyer.
    float autoSpawnTime = 5.0f;

    // Throws engine::AssetError naming the file, the JSON path and the problem.
    static BoardAssets Load(const std::filesystem::path& file);
};

}  // namespace Corvane::Brasswing
