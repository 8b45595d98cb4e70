#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

#include <string_view>

namespace Corvane::Brasswing {

// Keyboard play on the level screen: each key presses the HUD's own button, so a key does
// exactly what a click does (an out-of-coin dialog included) and nothing a click could
// not: while a dialog has focus, or the button is hidden or switched off, the key does
// nothing.
//   B buy the shown gun, U upgrade it, Left / Right choose the gun, R repair the shield,
//   Space or P pause.
class HudKeys final : public engine::Behaviour {
public:
    struct Binding {
        engine::KeyCode key;
        // The button is looked for inside this element ("" for the whole HUD), since the
        // gun panel and the shield bar both have an "UpgradeButton".
        std::string_view within;
        std::string_view button;
    };

    void Update() override;

    // True when the key's button was pressed.
    bool Press(const Binding& binding) const;
};

}  // namespace Corvane::Brasswing
