#include "skills/BoosterController.h"

#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

BoosterController::BoosterController() = default;

BoosterController::BoosterController(BoosterType boosterType, std::shared_ptr<BoosterSO> boosterStat,
                                     std::string actionName)
    : RepeatingAction(std::move(actionName), 1, 0), type(boosterType), stat(std::move(boosterStat)) {}

void BoosterController::UpdateAction() {
    TimeActionHelper::List* list = TimeActions();
    if (list == nullptr) return;
    if (!IsActionReached()) {
        const double left = m_repeatRateSeconds - TimeActionHelper::GetActionDeltaTime(*list, m_actionName);
        OnBoosterRunning.Invoke(left);
        onActionWaiting.Invoke();
        PostBoosterUpdate();
        return;
    }
    const bool wasActive = m_isActive;
    onActionReached.Invoke();
    // Guns, enemies and the shield only re-read the boosters when told; one that has just
    // run out must not keep doubling damage until something else posts.
    if (wasActive && !m_isActive) PostBoosterUpdate();
}

void BoosterController::SetTimeAction() {
    if (TimeActionHelper::List* list = TimeActions()) TimeActionHelper::SetActionTime(*list, m_actionName);
}

void BoosterController::Awake() {
    if (stat == nullptr) return;
    m_repeatRateSeconds = stat->timeTrigger;
    m_inTimeSeconds = 0;
}

// The listeners follow the enabled state both ways, so a controller that is disabled and
// enabled again still follows its evaluations.
void BoosterController::OnEnable() {
    onActionWaiting.AddListener(engine::Action<>::Bind<&BoosterController::ActiveBooster>(this));
    onActionReached.AddListener(engine::Action<>::Bind<&BoosterController::DeactiveBooster>(this));
}

void BoosterController::OnDisable() {
    onActionWaiting.RemoveListener(engine::Action<>::Bind<&BoosterController::ActiveBooster>(this));
    onActionReached.RemoveListener(engine::Action<>::Bind<&BoosterController::DeactiveBooster>(this));
}

void BoosterController::PostBoosterUpdate() {
    ActionManagerExtension::PostActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE);
}

}  // namespace Corvane::Brasswing
