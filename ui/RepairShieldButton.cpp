/*
 * Draws the shield's repair price and durability and starts a repair on request. Redraws come from
 * Start, from a repair's first callback and from four registered events, and each one reads the
 * shield afresh. Registration follows enable and disable, with m_registered keeping the two
 * paired.
 */
#include "ui/RepairShieldButton.h"

#include "combat/Shield.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "level/GameState.h"
#include "ui/DialogDB.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void RepairShieldButton::UpdateUI() {
    const Shield* shield = m_shield.Get();
    // Without a shield or its stats, the price and the bar keep what they last showed.
    if (shield == nullptr || shield->ShieldStat() == nullptr) return;
    if (engine::Text* price = m_repairPriceTxt.Get()) price->SetText(Helper::BigCurrencyFormat(shield->RepairPrice()));
    if (engine::Image* durability = m_durabilityFilled.Get())
        durability->SetFillAmount(shield->DurabilityRemainingRate());
}

void RepairShieldButton::Repair() {
    Shield* shield = m_shield.Get();
    if (shield == nullptr) return;
    // The callback holds this Ref in place of a bare pointer and tests it, so a repair that
    // reports back after the button is gone leaves it alone.
    const engine::Ref<RepairShieldButton> self = this;
    shield->Repair(
        [self] {
            if (self) self->UpdateUI();
        },
        [] {
            if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(DialogType::OutOfCoin, ShowType::REPLACE_CURRENT);
        });
}

void RepairShieldButton::OnEnable() {
    // A second enable without a disable between would otherwise register the callback twice and
    // redraw twice for each event.
    if (m_registered) return;
    // Kept in a member because OnDisable must remove the same callback that was registered here.
    m_OnUpdateUI = ActionCallback::Bind<&RepairShieldButton::OnUpdateUIEvent>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnUpdateUI);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpdateUI);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnUpdateUI);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpdateUI);
    m_registered = true;
}

void RepairShieldButton::OnDisable() {
    if (!m_registered) return;
    // Cleared before the dispatcher test, so a later enable registers again even if the dispatcher
    // was already gone here.
    m_registered = false;
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    // These removals must mirror the list in OnEnable; an event added there needs its line here.
    ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnUpdateUI);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpdateUI);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnUpdateUI);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpdateUI);
}

// The event's payload is ignored, which lets one handler serve both the game state and the
// gameplay actions.
void RepairShieldButton::OnUpdateUIEvent(const std::any&) { UpdateUI(); }

}  // namespace Corvane::Brasswing
