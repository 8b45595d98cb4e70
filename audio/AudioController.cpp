/*
 * Ties game actions and game states to sounds. RegisterEvents binds one stored callback per
 * handler and registers it under its events; UnregisterEvents withdraws the same pairs, both
 * before a new registration and on destruction. The handlers look up their clip in the sound table
 * when the event arrives, so a table replaced later is used without registering again. They ignore
 * the event's parameter.
 */
#include "audio/AudioController.h"

#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameState.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void AudioController::RegisterEvents() {
    // Binding has to come before the UnregisterEvents call below: on a first call the fields would
    // otherwise still be default-constructed and match no handler.
    m_OnReward = ActionCallback::Bind<&AudioController::OnReward>(this);
    m_OnBuyBooster = ActionCallback::Bind<&AudioController::OnBuyBooster>(this);
    m_OnBuyGunSuccess = ActionCallback::Bind<&AudioController::OnBuyGunSuccess>(this);
    m_OnUpgrade = ActionCallback::Bind<&AudioController::OnUpgrade>(this);
    m_OnUpgradeSkill = ActionCallback::Bind<&AudioController::OnUpgradeSkill>(this);
    m_OnGunUnlocked = ActionCallback::Bind<&AudioController::OnGunUnlocked>(this);
    m_OnGameStarting = ActionCallback::Bind<&AudioController::OnGameStarting>(this);
    m_OnLevelCompleted = ActionCallback::Bind<&AudioController::OnLevelCompleted>(this);
    m_OnGameover = ActionCallback::Bind<&AudioController::OnGameover>(this);
    // The new callbacks equal the old ones (same receiver, same handler), so this removes
    // an earlier registration.
    UnregisterEvents();
    // Each pair registered from here on needs its twin in UnregisterEvents. One missing there
    // would not be withdrawn by the next registration or by OnDestroy.
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GET_REWARD, m_OnReward);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_GUN, m_OnBuyGunSuccess);
    // Three actions share m_OnUpgrade, so removal has to name the action as well as the callback,
    // once for each of the three.
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgrade);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpgrade);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::REPAIR_SHIELD, m_OnUpgrade);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnGameStarting);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnLevelCompleted);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnGameover);
}

void AudioController::UnregisterEvents() {
    // Without a dispatcher nothing is registered anywhere (the game is shutting down).
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GET_REWARD, m_OnReward);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_GUN, m_OnBuyGunSuccess);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgrade);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpgrade);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::REPAIR_SHIELD, m_OnUpgrade);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
    ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnGameStarting);
    ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnLevelCompleted);
    ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnGameover);
}

// The callbacks hold this object as their receiver, so one left registered could be called after
// the object is gone.
void AudioController::OnDestroy() { UnregisterEvents(); }

// The conditional yields a Clip even when there is no table, which selects the single-clip
// overload; a null clip is then silent. The second null picks the effect source.
void AudioController::OnReward(const std::any&) { PlaySound(data ? data->reward : nullptr, nullptr); }

void AudioController::OnBuyBooster(const std::any&) { PlaySound(data ? data->buyBooster : nullptr, nullptr); }

void AudioController::OnBuyGunSuccess(const std::any&) { PlaySound(data ? data->buySuccess : nullptr, nullptr); }

void AudioController::OnUpgrade(const std::any&) { PlaySound(data ? data->upgradeSuccess : nullptr, nullptr); }

// Shares the upgradeSuccess clip with OnUpgrade, so changing that table entry changes both sounds.
void AudioController::OnUpgradeSkill(const std::any&) { PlaySound(data ? data->upgradeSuccess : nullptr, nullptr); }

void AudioController::OnGunUnlocked(const std::any&) { PlaySound(data ? data->gunUnlocked : nullptr, nullptr); }

void AudioController::OnGameStarting(const std::any&) {
    // With no table or an empty bgms list nothing is stopped, and the music already playing goes
    // on into the level.
    if (data) PlayMusic(data->bgms, true);
}

void AudioController::OnLevelCompleted(const std::any&) {
    // Stops the music source only; the jingle plays on the effect source. Music stays off until
    // something calls PlayMusic again, such as the next GameState::Starting.
    StopPlayMusic();
    PlaySound(data ? data->levelCompleted : nullptr, nullptr);
}

void AudioController::OnGameover(const std::any&) {
    // Comes before the clip is looked up, so the music ends even when the table leaves gameOver
    // out.
    StopPlayMusic();
    PlaySound(data ? data->gameOver : nullptr, nullptr);
}

}  // namespace Corvane::Brasswing
