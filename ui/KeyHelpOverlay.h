#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiElementSpec.h"

namespace Corvane::Brasswing {

// The list of the game's keys, over everything else: H or ? shows and hides it, and its
// OK button hides it. It pauses nothing; it is a reminder, not a dialog.
class KeyHelpOverlay final : public engine::Behaviour {
public:
    static constexpr const char* kFileName = "ui/key_help.json";

    // Builds the overlay from its layout, hidden, as a root object of the current scene.
    static KeyHelpOverlay* Build(const engine::UiElementSpec& layout);

    void Awake() override;
    void Update() override;

    bool IsShown() const;
    void Show(bool shown);
    void Toggle() { Show(!IsShown()); }

private:
    engine::GameObject* Panel() const;
};

}  // namespace Corvane::Brasswing
