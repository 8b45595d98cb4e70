/*
 * Shows and hides a key list by switching its "Panel" element on and off. The panel's own active
 * flag is the only record of the state, and the panel is looked up by name on each use.
 */
#include "ui/KeyHelpOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/Dialog.h"

namespace Corvane::Brasswing {

KeyHelpOverlay* KeyHelpOverlay::Build(const engine::UiElementSpec& layout) {
    engine::GameObject* root = engine::UiLayoutLoader::Instantiate(layout, nullptr);
    return root->AddComponent<KeyHelpOverlay>();
}

engine::GameObject* KeyHelpOverlay::Panel() const {
    engine::Transform* panel = Dialog::FindElement(*transform(), "Panel");
    return panel != nullptr ? panel->gameObject() : nullptr;
}

void KeyHelpOverlay::Awake() {
    if (engine::Transform* close = Dialog::FindElement(*transform(), "Close")) {
        if (auto* button = close->gameObject()->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { Show(false); });
    }
    // Hides the panel, not this object, which stays active so that Update goes on hearing the
    // keys.
    Show(false);
}

void KeyHelpOverlay::Update() {
    // One Toggle serves both keys, so H and Slash in the same frame count as a single press.
    if (engine::Input::GetKeyDown(engine::KeyCode::H) || engine::Input::GetKeyDown(engine::KeyCode::Slash)) Toggle();
}

bool KeyHelpOverlay::IsShown() const {
    const engine::GameObject* panel = Panel();
    return panel != nullptr && panel->activeSelf();
}

void KeyHelpOverlay::Show(bool shown) {
    if (engine::GameObject* panel = Panel()) panel->SetActive(shown);
}

}  // namespace Corvane::Brasswing
