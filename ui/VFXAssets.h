#pragma once

#include "ui/VFXController.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// What the effects do when shown (vfx.json): for an effect template, the clips it may play
// and how it shakes the camera. Read and checked once at start-up.
struct VFXAssets {
    static constexpr const char* kFileName = "vfx.json";
    static constexpr float kMaxShakeSeconds = 5.0f;
    static constexpr float kMaxShakeAmount = 2.0f;
    static constexpr float kMaxDecreaseFactor = 100.0f;

    struct Effect {
        std::string templateName;
        std::vector<std::string> sounds;
        VFXController::Shake shake;
    };

    std::vector<Effect> effects;

    // The settings of that template; null when it has none.
    const Effect* Find(std::string_view templateName) const;

    // Throws engine::AssetError naming the file, the JSON path and the problem: an unknown
    // template (isTemplate says which exist), a template listed twice, a shake out of range
    // or one that would never end (a decrease factor of 0).
    static VFXAssets Load(const std::filesystem::path& file, const std::function<bool(std::string_view)>& isTemplate);
};

}  // namespace Corvane::Brasswing
