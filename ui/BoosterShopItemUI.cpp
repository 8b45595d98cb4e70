/*
 * Runs one shop row, which shows either a buy button or a countdown for its booster. UpdateUI
 * finds the elements, fills them from the stat record, registers with the controller and has it
 * evaluate itself, which leads to TriggerTimeCounting or EndTime. Unlike an item that disappears
 * when its time is up, the row stays and returns to the buy button, so it can go through this
 * cycle repeatedly.
 */
#include "ui/BoosterShopItemUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "framework/TimerText.h"
#include "skills/BoosterController.h"
#include "ui/DialogList.h"

#include <cmath>

namespace Corvane::Brasswing {

void BoosterShopItemUI::UpdateUI(BoosterController* controller) {
    if (controller == nullptr) return;
    FindElements();
    // A row set up again follows only its latest controller.
    StopFollowing();
    m_boosterCtr = controller;
    // Without a stat record the row remembers its controller but follows no events.
    if (controller->stat == nullptr) return;
    // Sets the first look from the controller's present state; the evaluation at the end then
    // starts the countdown or ends it.
    ShowTimeArea(controller->IsActive());
    if (engine::Image* icon = m_boosterIcon.Get()) icon->SetSprite(controller->stat->icon);
    if (engine::Text* price = m_priceTxt.Get()) price->SetText(Helper::BigCurrencyFormat(controller->stat->price));
    if (engine::Text* description = m_descriptionTxt.Get()) description->SetText(controller->stat->description);

    // The controller outlives its rows: a row destroyed before it ever woke (and so never
    // disabled) must not be called through the controller's events.
    const engine::Ref<BoosterShopItemUI> self = this;
    const engine::Ref<BoosterController> stored = controller;
    m_OnEndTime = engine::Action<>([self, stored] {
        if (BoosterShopItemUI* row = self.Get()) row->EndTime(stored.Get());
    });
    m_OnTriggerTimeCounting = engine::Action<double>([self, stored](double time) {
        if (BoosterShopItemUI* row = self.Get()) row->TriggerTimeCounting(time, stored.Get());
    });
    controller->onActionReached.AddListener(m_OnEndTime);
    controller->OnBoosterRunning.AddListener(m_OnTriggerTimeCounting);
    // Both listeners must be in place by now, as this call raises the event that sets the row
    // going.
    controller->UpdateAction();
}

void BoosterShopItemUI::TriggerTimeCounting(double time, BoosterController* controller) {
    ShowTimeArea(true);
    TimerText* timer = m_timerTxt.Get();
    if (timer == nullptr) return;
    // The old listener is removed while the member still holds it. Replacing the member first
    // would leave the old one on the timer, and EndTime would run twice at the end of a countdown.
    timer->OnCountDownComplete.RemoveListener(m_onCountDownComplete);
    const engine::Ref<BoosterController> ended = controller;
    m_onCountDownComplete = engine::Action<>([this, ended] { EndTime(ended.Get()); });
    timer->OnCountDownComplete.AddListener(m_onCountDownComplete);
    // Whole seconds are counted, so 59.8 starts at 59.
    timer->SetTime(static_cast<float>(std::floor(time)));
    timer->Run(this);
}

// A null controller skips only the deactivation; the timer still stops and the buy button comes
// back. The event goes out last, when booster and row have both settled.
void BoosterShopItemUI::EndTime(BoosterController* controller) {
    if (controller != nullptr) controller->DeactiveBooster();
    if (TimerText* timer = m_timerTxt.Get()) timer->Stop();
    ShowTimeArea(false);
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(
        this, ActionEventDispatcher::GameplayAction::SKILL_BOOSTER_UPDATE);
}

// Button and countdown exclude each other, so a booster cannot be bought from this row while its
// time is showing.
void BoosterShopItemUI::ShowTimeArea(bool show) {
    if (engine::Button* buy = m_buyingBtn.Get()) buy->gameObject()->SetActive(!show);
    if (engine::GameObject* area = m_timeArea.Get()) area->SetActive(show);
}

void BoosterShopItemUI::Awake() { FindElements(); }

// Rows may be made while their list is hidden beneath another dialog, before they wake.
void BoosterShopItemUI::FindElements() {
    // Both UpdateUI and Awake come through here, in either order. The flag keeps the second call
    // from adding another TimerText to the label.
    if (m_found) return;
    m_found = true;
    m_boosterIcon = DialogList::Find<engine::Image>(*transform(), kIcon);
    m_descriptionTxt = DialogList::Find<engine::Text>(*transform(), kDescription);
    m_priceTxt = DialogList::Find<engine::Text>(*transform(), kPrice);
    m_buyingBtn = DialogList::Find<engine::Button>(*transform(), kBuyButton);
    if (engine::Transform* area = Dialog::FindElement(*transform(), kTimeArea)) m_timeArea = area->gameObject();
    if (auto* label = DialogList::Find<engine::Text>(*transform(), kTimer)) {
        auto* timer = label->gameObject()->AddComponent<TimerText>();
        timer->countUp = false;
        const engine::Ref<engine::Text> shown = label;
        // The colour is ignored, so the label keeps its own.
        timer->onTextUpdated = [shown](const std::string& text, engine::Color) {
            if (engine::Text* target = shown.Get()) target->SetText(text);
        };
        m_timerTxt = timer;
    }
}

void BoosterShopItemUI::OnDisable() { StopFollowing(); }

// m_boosterCtr stays set, so the row still knows its booster. The listeners are tested first
// because a controller without a stat record is stored before any have been made.
void BoosterShopItemUI::StopFollowing() {
    BoosterController* controller = m_boosterCtr.Get();
    if (controller == nullptr) return;
    if (m_OnEndTime) controller->onActionReached.RemoveListener(m_OnEndTime);
    if (m_OnTriggerTimeCounting) controller->OnBoosterRunning.RemoveListener(m_OnTriggerTimeCounting);
}

}  // namespace Corvane::Brasswing
