#pragma once

#include <string_view>

namespace Corvane::Brasswing {

// What the gun-unlocked dialog shows, as the HUD fills it before showing it: the new gun's
// preview sprite and its number (gun index plus one). The dialog class implements it.
class IGunUnlockedView {
public:
    virtual ~IGunUnlockedView() = default;

    virtual void UpdateUI(std::string_view previewSprite, int gunNumber) = 0;
};

}  // namespace Corvane::Brasswing
