/*
 * Shows a shield's next durability gain and upgrade price, and turns a press into an upgrade. The
 * texts are refreshed by Start, by two dispatcher events while the button is registered, and by
 * the first callback given to Shield::Upgrade. The setters refresh nothing themselves, so a shield
 * set later appears at the next of these.
 */
#include "ui/UpgradeShieldButton.h"

#include "combat/Shield.h"
#include "data/ShieldStatSO.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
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

void UpgradeShieldButton::UpdateUI() {
    const Shield* shield = m_shield.Get();
    const ShieldStatSO* stat = shield != nullptr ? shield->ShieldStat() : nullptr;
    if (stat == nullptr) return;
    if (engine::Text* gain = m_durabilityStatTxt.Get())
        gain->SetText("+" + engine::TextFormat::General(stat->DurabilityUpInfo()));
    if (engine::Text* price = m_upgradePriceTxt.Get())
        price->SetText(Helper::BigCurrencyFormat(shield->UpgradePrice()));
}

void UpgradeShieldButton::Upgrade() {
    Shield* shield = m_shield.Get();
    if (shield == nullptr) return;
    // The callback captures a Ref and tests it, so it does not rely on the button still being
    // there when it runs.
    const engine::Ref<UpgradeShieldButton> self = this;
    shield->Upgrade(
        [self] {
            if (self) self->UpdateUI();
        },
        [] {
            if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(DialogType::OutOfCoin, ShowType::REPLACE_CURRENT);
        });
}

void UpgradeShieldButton::OnEnable() {
    if (m_registered) return;
    // Kept in a member because OnDisable passes the same callback to the removal.
    m_OnUpdateUI = ActionCallback::Bind<&UpgradeShieldButton::OnUpdateUIEvent>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnUpdateUI);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpdateUI);
    m_registered = true;
}

void UpgradeShieldButton::OnDisable() {
    if (!m_registered) return;
    // Cleared before the dispatcher test, so even with the dispatcher gone the next OnEnable
    // registers again.
    m_registered = false;
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnUpdateUI);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpdateUI);
}

void UpgradeShieldButton::OnUpdateUIEvent(const std::any&) { UpdateUI(); }

}  // namespace Corvane::Brasswing
