#pragma once

#include <filesystem>

namespace Corvane::Brasswing {

// The scene flow's authored numbers (scenes.json), read and checked once at start-up.
struct SceneFlowAssets {
    static constexpr const char* kFileName = "scenes.json";
    static constexpr float kMaxMenuReturnDelay = 60.0f;

    // Real seconds the end of a level stays on screen before the menu comes back.
    float menuReturnDelay = 3.0f;

    // Throws engine::AssetError naming the file, the JSON path and the problem.
    static SceneFlowAssets Load(const std::filesystem::path& file);
};

}  // namespace Corvane::Brasswing
