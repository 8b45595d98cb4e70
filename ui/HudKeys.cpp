/*
 * Polls the key table each frame and, for a key that went down, looks up its button by name and
 * raises that button's onClick. Lookups are done at press time, so no references to HUD elements
 * are kept.
 */
#include "ui/HudKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"

#include <array>

namespace Corvane::Brasswing {

namespace {

using engine::KeyCode;

constexpr std::array<HudKeys::Binding, 7> kBindings{{
    {KeyCode::B, "GunSelection", "BuyButton"},
    {KeyCode::U, "GunSelection", "UpgradeButton"},
    {KeyCode::LeftArrow, "GunSelection", "PrevButton"},
    {KeyCode::RightArrow, "GunSelection", "NextButton"},
    {KeyCode::R, "ShieldBar", "RepairButton"},
    {KeyCode::Space, "", "PauseButton"},
    {KeyCode::P, "", "PauseButton"},
}};

}  // namespace

void HudKeys::Update() {
    if (const DialogDB* dialogs = DialogDB::Ins(); dialogs != nullptr && dialogs->IsShowing()) return;
    // The loop doesn't stop at a match: two bound keys going down in one frame are both tried, in
    // table order.
    for (const Binding& binding : kBindings)
        if (engine::Input::GetKeyDown(binding.key)) Press(binding);
}

bool HudKeys::Press(const Binding& binding) const {
    const engine::Transform* area = transform();
    // For R the search first finds "ShieldBar" and then "RepairButton" below it; for P the name is
    // empty and the search starts at this object.
    if (!binding.within.empty()) area = Dialog::FindElement(*transform(), binding.within);
    if (area == nullptr) return false;
    engine::Transform* found = Dialog::FindElement(*area, binding.button);
    engine::Button* button = found != nullptr ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

}  // namespace Corvane::Brasswing
