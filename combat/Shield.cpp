/*
 * Keeps the shield's durability and its repair and upgrade prices, and posts events when they
 * change play. Init copies durability and prices from the stat, so it has to run before hits and
 * payments; hits then lower only the copy. Repair and Upgrade take the coins first and change the
 * shield only when that succeeded. The skill listener is registered from OnEnable to OnDisable.
 */
#include "combat/Shield.h"

#include "combat/ShieldBonusReceiver.h"
#include "data/DataGroup.h"
#include "data/StatFormula.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameController.h"
#include "level/GameState.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

Shield::Shield() : m_OnUpgradeSkill([this](const std::any&) { OnUpgradeSkill(); }) {}

float Shield::DurabilityRemainingRate() const {
    // Guards the division as well as the missing stat. With 30 left of 120 the rate is 0.25.
    if (m_shieldStat == nullptr || m_shieldStat->durability == 0.0f) return 0.0f;
    return m_durability / m_shieldStat->durability;
}

// Without a receiver on the same object the invincibility test in TakeDamage is skipped.
void Shield::Awake() { m_bonusReceiver = gameObject()->GetComponent<ShieldBonusReceiver>(); }

void Shield::RegisterEvents() {
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
}

void Shield::UnregisterEvents() {
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
}

void Shield::Init() {
    if (m_shieldStat == nullptr) return;
    m_shieldStat->Load();
    m_durability = m_shieldStat->durability;
    // A base of 20, a step of 5 and level 3 give 35.
    m_repairPrice = m_shieldStat->repairPrice + m_shieldStat->repairPriceUp * m_shieldStat->level;
    m_upgradePrice = m_shieldStat->upgradePrice;
}

void Shield::TakeDamage(float damage) {
    if (!GameController::IsPlaying()) return;
    if (m_bonusReceiver != nullptr && m_bonusReceiver->IsInvincibleShieldActived()) return;
    m_durability -= damage;
    if (m_durability <= 0.0f)
        ActionManagerExtension::PostActionEvent(this, GameState::Gameover);
    else
        ActionManagerExtension::PostActionEvent(this, GameplayAction::SHIELD_HITTED);
}

void Shield::Repair(const Callback& repairSuccess, const Callback& repairFailed) {
    if (m_shieldStat == nullptr || m_durability >= m_shieldStat->durability) return;
    UserDataHandler* save = UserDataHandler::Ins();
    // A missing save counts as a failed payment.
    if (save == nullptr || !save->SpendCoins(m_repairPrice)) {
        if (repairFailed) repairFailed();
        return;
    }
    save->SaveData();
    // Each repair makes the next one dearer until Init resets the price: at step 5 and level 3, 35
    // becomes 50.
    m_repairPrice += m_shieldStat->repairPriceUp * m_shieldStat->level;
    m_durability = m_shieldStat->durability;
    if (repairSuccess) repairSuccess();
    ActionManagerExtension::PostActionEvent(this, GameplayAction::REPAIR_SHIELD);
}

void Shield::Upgrade(const Callback& upgradeSuccess, const Callback& upgradeFailed) {
    if (m_shieldStat == nullptr || m_shieldStat->IsMaxLevel()) return;
    UserDataHandler* save = UserDataHandler::Ins();
    if (save == nullptr || !save->SpendCoins(m_upgradePrice)) {
        if (upgradeFailed) upgradeFailed();
        return;
    }
    // The stat saves itself together with the whole save data, coins just taken included.
    m_shieldStat->Upgrade(
        [this, upgradeSuccess] {
            // Reloads the stat, so an upgrade also refills the durability.
            Init();
            if (upgradeSuccess) upgradeSuccess();
            ActionManagerExtension::PostActionEvent(this, GameplayAction::UPGRADE_SHEILD);
        },
        {});
}

int Shield::GetShieldPrice(int price, PassiveSkillType type) {
    const DataGroup* catalog = DataGroup::Ins();
    const float bonus = catalog != nullptr ? catalog->GetSkillBonus(type, static_cast<float>(price)) : 0.0f;
    // A price of 50 with a bonus of 12.5 loses 12, not 13, and becomes 38.
    return price - StatFormula::RoundHalfToEven(bonus);
}

void Shield::OnUpgradeSkill() {
    m_upgradePrice = GetShieldPrice(m_upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE);
}

}  // namespace Corvane::Brasswing
