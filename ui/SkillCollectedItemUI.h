#pragma once

#include "data/SkillCollectedType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"

#include <any>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

class SkillController;

// One collected skill's button in the HUD's skill grid: the icon, the amount held ("x2", or
// "Max" at capacity), a radial cooldown with its seconds, and the gauge of the running
// effect. It shows while the player holds the skill or it cools down. Pressing it triggers
// the skill as the number keys do. Made from its template by SkillCollectedDrawer.
class SkillCollectedItemUI : public engine::Behaviour {
public:
    // Finds the template's elements by name (the layout was checked when it was read).
    void BindElements();

    void Init(SkillCollectedType type);
    void UpdateUI();
    // Drops any registrations of this item first, so an item is never registered twice.
    void RegisterEvents();
    void UnregisterEvents();

    SkillCollectedType skillType() const { return m_skillType; }
    int currentAmount() const { return m_currentAmount; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateAmountTxt();
    void UpdateCooldown();
    void UpdateTimeTriggerCounting();
    void UpdateNewAmountAdded();
    void TriggerSkill();
    void OnUpdateUIEvent(const std::any& param);

    engine::Ref<engine::Image> m_skillIcon;
    engine::Ref<engine::Image> m_skillCooldownImg;
    engine::Ref<engine::Text> m_amountTxt;
    engine::Ref<engine::Text> m_cooldownTxt;
    engine::Ref<engine::Image> m_timeCountingFilled;
    engine::Ref<engine::Button> m_btnComp;
    SkillCollectedType m_skillType = SkillCollectedType::FreezeAllEnemy;
    engine::Ref<SkillController> m_skillController;
    int m_currentAmount = 0;
    ActionEventDispatcher::ActionCallback m_OnUpdateUI;
    // The controller whose events this item listens to, kept to remove them again.
    engine::Ref<SkillController> m_listenedController;
    bool m_registered = false;
};

}  // namespace Corvane::Brasswing
