#pragma once

#include "engine/core/Behaviour.h"
#include "framework/ActionCallback.h"

namespace Corvane::Brasswing {

// Follows the invincible-shield booster for the shield on its object.
class ShieldBonusReceiver : public engine::Behaviour {
public:
    ShieldBonusReceiver();

    bool IsInvincibleShieldActived() const { return m_isInvincibleShieldActived; }
    void UpdateSkillBoosterBonus();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isInvincibleShieldActived = false;
    ActionEventDispatcher::ActionCallback m_OnSkillBoosterUpdate;
};

}  // namespace Corvane::Brasswing
