#pragma once

#include "engine/core/Behaviour.h"
#include "framework/ActionCallback.h"

namespace Corvane::Brasswing {

// Follows the double-coin booster for its enemy, so a death pays twice while it runs.
class EnemyBonusReceiver : public engine::Behaviour {
public:
    EnemyBonusReceiver();

    bool IsX2CoinBoosterActive() const { return m_isX2CoinBoosterActive; }
    // x doubled while the double-coin booster runs.
    int GetBonusMultier(int x) const { return m_isX2CoinBoosterActive ? x * 2 : x; }
    void UpdateSkillBoosterBonus();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isX2CoinBoosterActive = false;
    ActionEventDispatcher::ActionCallback m_OnSkillBoosterUpdate;
};

}  // namespace Corvane::Brasswing
