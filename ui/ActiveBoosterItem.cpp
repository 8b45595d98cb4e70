/*
 * Ties one HUD item to a running booster. UpdateUI registers for the controller's events and asks
 * it to evaluate itself; the answer either starts the on-screen countdown or ends the item. The
 * countdown running out leads to the same ending, which a flag limits to one run. Listeners are
 * bound to the raw object, so they are removed when the item ends, is disabled or gets another
 * controller.
 */
#include "ui/ActiveBoosterItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/TimerText.h"
#include "skills/BoosterController.h"
#include "ui/HudElement.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Brasswing {

namespace {

constexpr double kSecondsPerHour = 3600.0;

}  // namespace

// Call this once per item, since each call puts another TimerText on the label. Without a label
// the item has an icon but no countdown.
void ActiveBoosterItem::BindElements() {
    m_boosterIcon = HudElement::Get<engine::Image>(transform(), "Icon");
    auto* label = HudElement::Get<engine::Text>(transform(), "Timer");
    if (label == nullptr) return;
    auto* timer = label->gameObject()->AddComponent<TimerText>();
    timer->countUp = false;
    const engine::Ref<engine::Text> shown = label;
    timer->onTextUpdated = [shown](const std::string& text, engine::Color color) {
        if (engine::Text* target = shown.Get()) {
            target->SetText(text);
            target->SetColor(color);
        }
    };
    m_timerTxt = timer;
}

void ActiveBoosterItem::UpdateUI(BoosterController* controller) {
    if (controller == nullptr || !controller->stat) return;
    // Dropping the earlier registration first keeps a repeated call from leaving the item
    // registered twice.
    Detach();
    m_boosterCtr = controller;
    if (engine::Image* icon = m_boosterIcon.Get()) icon->SetSprite(controller->stat->icon);
    m_OnTriggerTimeCounting = engine::Action<double>::Bind<&ActiveBoosterItem::OnBoosterRunning>(this);
    m_OnEndTime = engine::Action<>::Bind<&ActiveBoosterItem::OnActionReached>(this);
    controller->OnBoosterRunning.AddListener(m_OnTriggerTimeCounting);
    controller->onActionReached.AddListener(m_OnEndTime);
    m_attachedCtr = controller;
    // This comes last because the evaluation raises the events that the listeners above must
    // catch.
    controller->UpdateAction();
}

void ActiveBoosterItem::TriggerTimeCounting(double time, BoosterController* controller) {
    TimerText* timer = m_timerTxt.Get();
    // A time that arrives after the end must not restart the countdown.
    if (timer == nullptr || m_ended) return;
    // One completion listener per item: the countdown's end finishes this item's booster.
    const auto onComplete = engine::Action<>::Bind<&ActiveBoosterItem::OnCountDownComplete>(this);
    timer->OnCountDownComplete.RemoveListener(onComplete);
    timer->OnCountDownComplete.AddListener(onComplete);
    m_boosterCtr = controller;
    // Negative time becomes 0 and fractions are cut: 3725.8 gives 3725 and shows hours, while
    // 3599.9 gives 3599 and does not.
    const double whole = std::floor(std::max(time, 0.0));
    timer->showHour = whole >= kSecondsPerHour;
    timer->SetTime(static_cast<float>(whole));
    timer->Run(this);
}

void ActiveBoosterItem::EndTime(BoosterController* controller) {
    if (m_ended) return;
    // The flag and the listeners are dealt with before the booster is switched off, so a call back
    // into this method during that step returns at once.
    m_ended = true;
    Detach();
    if (controller != nullptr) controller->DeactiveBooster();
    if (TimerText* timer = m_timerTxt.Get()) {
        timer->Stop();
        timer->gameObject()->SetActive(false);
    }
    // Posted after the booster has been switched off, so receivers find it already ended.
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(
        this, ActionEventDispatcher::GameplayAction::SKILL_BOOSTER_UPDATE);
    // Destruction waits for the end of the frame, so hiding takes the item off the screen now.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

// An item enabled again hears nothing from the controller until UpdateUI is called.
void ActiveBoosterItem::OnDisable() { Detach(); }

void ActiveBoosterItem::OnBoosterRunning(double time) { TriggerTimeCounting(time, m_boosterCtr.Get()); }

void ActiveBoosterItem::OnActionReached() { EndTime(m_boosterCtr.Get()); }

void ActiveBoosterItem::OnCountDownComplete() { EndTime(m_boosterCtr.Get()); }

// Works on the controller that was registered with, because m_boosterCtr can be changed by
// TriggerTimeCounting. Clearing the reference makes repeated calls harmless.
void ActiveBoosterItem::Detach() {
    if (BoosterController* controller = m_attachedCtr.Get()) {
        controller->OnBoosterRunning.RemoveListener(m_OnTriggerTimeCounting);
        controller->onActionReached.RemoveListener(m_OnEndTime);
    }
    m_attachedCtr = nullptr;
}

}  // namespace Corvane::Brasswing
