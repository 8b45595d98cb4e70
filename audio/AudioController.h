#pragma once

#include "audio/AudioBase.h"
#include "framework/ActionCallback.h"

#include <any>

namespace Corvane::Brasswing {

// The audio as the game hears it: jingles for purchases, upgrades, rewards and unlocks,
// a random level track at each level start, and the music stopped for the win or loss
// jingle. The main menu and the game flow controller call RegisterEvents when they are
// enabled; registering again first removes the earlier registration, so each handler is
// registered once however often it is asked.
class AudioController : public AudioBase {
public:
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void OnDestroy() override;

private:
    void OnReward(const std::any& param);
    void OnBuyBooster(const std::any& param);
    void OnBuyGunSuccess(const std::any& param);
    void OnUpgrade(const std::any& param);
    void OnUpgradeSkill(const std::any& param);
    void OnGunUnlocked(const std::any& param);
    void OnGameStarting(const std::any& param);
    void OnLevelCompleted(const std::any& param);
    void OnGameover(const std::any& param);

    using ActionCallback = ActionEventDispatcher::ActionCallback;
    ActionCallback m_OnReward;
    ActionCallback m_OnBuyBooster;
    ActionCallback m_OnBuyGunSuccess;
    ActionCallback m_OnUpgrade;
    ActionCallback m_OnUpgradeSkill;
    ActionCallback m_OnGunUnlocked;
    ActionCallback m_OnGameStarting;
    ActionCallback m_OnLevelCompleted;
    ActionCallback m_OnGameover;
};

}  // namespace Corvane::Brasswing
