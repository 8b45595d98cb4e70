/*
 * Connects six game events to quest counters. Enabling binds one member callback per event and
 * registers it with the dispatcher; disabling removes the same callbacks. Each handler passes its
 * quest type to one helper, which asks the catalog to advance the quests.
 */
#include "progression/QuestController.h"

#include "data/DataGroup.h"
#include "data/QuestType.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "level/GameState.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;

namespace {

void AdvanceQuests(QuestType type) {
    // Without a catalog the event is dropped and not counted later.
    if (DataGroup* catalog = DataGroup::Ins()) catalog->UpdateQuests(type, 1, true);
}

}  // namespace

void QuestController::OnEnable() { RegisterEvents(); }

void QuestController::OnDisable() { UnregisterEvents(); }

void QuestController::RegisterEvents() {
    // The callbacks are bound before they are registered and kept in members, because
    // UnregisterEvents must pass the same ones again. They are bound to this object, so they have
    // to be removed before it goes away.
    m_OnLevelUnlocked = ActionCallback::Bind<&QuestController::UpdateLevelUnlockQuest>(this);
    m_OnGunUnlocked = ActionCallback::Bind<&QuestController::UpdateGunUnlockQuest>(this);
    m_OnUseBooster = ActionCallback::Bind<&QuestController::UpdateUserBoosterQuest>(this);
    m_OnEnemyKilled = ActionCallback::Bind<&QuestController::UpdateEnemyKilledQuest>(this);
    m_OnWavePassed = ActionCallback::Bind<&QuestController::UpdateWavePassedQuest>(this);
    m_OnUpgradeShield = ActionCallback::Bind<&QuestController::UpdateUpgradeShieldQuest>(this);
    // Completing a level is what counts as unlocking one: the quest listens to the game state, not
    // to an unlock event.
    ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnLevelUnlocked);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
    // The booster quest advances when a booster is bought, although the callback and the quest
    // type speak of use.
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnUseBooster);
    ActionManagerExtension::RegisterActionEvent(this, EnemyAction::DIE, m_OnEnemyKilled);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::WAVE_PASSED, m_OnWavePassed);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpgradeShield);
}

void QuestController::UnregisterEvents() {
    // Nothing is registered anywhere once the dispatcher is gone (the game is shutting down).
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    // Mirrors RegisterEvents pair by pair: an event added there needs its removal here, with the
    // same key and callback, or it stays registered after disabling.
    ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnLevelUnlocked);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnUseBooster);
    ActionManagerExtension::RemoveActionEvent(this, EnemyAction::DIE, m_OnEnemyKilled);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::WAVE_PASSED, m_OnWavePassed);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpgradeShield);
}

// This handler and those below differ only in the quest type they pass on.
void QuestController::UpdateLevelUnlockQuest(const std::any&) { AdvanceQuests(QuestType::LevelUnlock); }

void QuestController::UpdateGunUnlockQuest(const std::any&) { AdvanceQuests(QuestType::WarriorUnlock); }

// Runs once per death event, so three kills add 3 in three separate updates.
void QuestController::UpdateEnemyKilledQuest(const std::any&) { AdvanceQuests(QuestType::EnemyKill); }

void QuestController::UpdateUserBoosterQuest(const std::any&) { AdvanceQuests(QuestType::UseBooster); }

void QuestController::UpdateWavePassedQuest(const std::any&) { AdvanceQuests(QuestType::WavePassed); }

void QuestController::UpdateUpgradeShieldQuest(const std::any&) { AdvanceQuests(QuestType::UpgradeShield); }

}  // namespace Corvane::Brasswing
