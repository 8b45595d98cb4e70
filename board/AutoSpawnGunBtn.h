#pragma once

#include <string>

namespace Corvane::Brasswing {

// The automatic buyer's toggle button as the buyer sees it; the HUD implements it.
class AutoSpawnGunBtn {
public:
    virtual ~AutoSpawnGunBtn() = default;

    // The on or off background; the countdown shows only when on. previewIcon is the sprite
    // name of the unit just bought, or empty to keep the current preview.
    virtual void UpdateUI(bool isActive, const std::string& previewIcon) = 0;
    // The countdown's fill: the fraction of the period left.
    virtual void UpdateCooldown(float progress) = 0;
};

}  // namespace Corvane::Brasswing
