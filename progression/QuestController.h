#pragma once

#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "framework/Singleton.h"

#include <any>

namespace Corvane::Brasswing {

// Turns the game's events into quest counter updates for the whole run: it lives in the
// data scene and listens while enabled. Each event advances every quest of its type by
// one; the event's parameter is ignored. Skill use and chest opening advance their quests
// themselves.
class QuestController : public Singleton<QuestController>, public ActionEventDispatcher::IActionEventDispatcher {
public:
    void OnEnable() override;
    void OnDisable() override;

    void RegisterEvents() override;
    void UnregisterEvents() override;

    void UpdateLevelUnlockQuest(const std::any& param);
    void UpdateGunUnlockQuest(const std::any& param);
    void UpdateEnemyKilledQuest(const std::any& param);
    void UpdateUserBoosterQuest(const std::any& param);
    void UpdateWavePassedQuest(const std::any& param);
    void UpdateUpgradeShieldQuest(const std::any& param);

private:
    ActionEventDispatcher::ActionCallback m_OnLevelUnlocked;
    ActionEventDispatcher::ActionCallback m_OnGunUnlocked;
    ActionEventDispatcher::ActionCallback m_OnUseBooster;
    ActionEventDispatcher::ActionCallback m_OnEnemyKilled;
    ActionEventDispatcher::ActionCallback m_OnWavePassed;
    ActionEventDispatcher::ActionCallback m_OnUpgradeShield;
};

}  // namespace Corvane::Brasswing
