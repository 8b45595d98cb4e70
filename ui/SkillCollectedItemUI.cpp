/*
 * Shows one collected skill in the HUD and starts it when pressed. BindElements finds the parts,
 * then Init ties the item to its skill type and controller, draws it and registers for events.
 * From then on two game events and three controller events drive the redraws. The item hides
 * itself when there is nothing to show but stays registered, so a later event can bring it back.
 * UnregisterEvents ends this, at the latest in OnDestroy.
 */
#include "ui/SkillCollectedItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "skills/SkillButton.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillController.h"
#include "ui/HudElement.h"
#include "ui/TweenUltis.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// Skips null and objects already in the wanted state, since the handlers below ask for the same
// state again and again.
void SetActiveIfChanged(engine::GameObject* object, bool active) {
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// Parts the template lacks are tested for at each use, so an item without, say, a cooldown text
// still works.
void SkillCollectedItemUI::BindElements() {
    const engine::Transform* root = transform();
    m_skillIcon = HudElement::Get<engine::Image>(root, "Icon");
    m_skillCooldownImg = HudElement::Get<engine::Image>(root, "Cooldown");
    m_amountTxt = HudElement::Get<engine::Text>(root, "Amount");
    m_cooldownTxt = HudElement::Get<engine::Text>(root, "CooldownText");
    m_timeCountingFilled = HudElement::Get<engine::Image>(root, "TimeFill");
    m_btnComp = gameObject()->GetComponent<engine::Button>();
}

// Can be run again, for the same type or another: the button's listeners and the events are
// replaced, not added to.
void SkillCollectedItemUI::Init(SkillCollectedType type) {
    m_skillType = type;
    SkillCollectedManager* manager = SkillCollectedManager::Ins();
    // Null without a manager; the item then stays as built and UpdateUI does nothing.
    m_skillController = manager != nullptr ? manager->GetSkillController(type) : nullptr;
    if (SkillController* controller = m_skillController.Get()) {
        // A new level's buttons start with the skill ready.
        controller->ForceStop();
        controller->LoadStat();
    }
    // Hidden here and not left to UpdateUI, which returns early without a controller and would
    // leave an empty gauge in view.
    if (engine::Image* gauge = m_timeCountingFilled.Get()) {
        if (engine::Transform* parent = gauge->transform()->parent()) parent->gameObject()->SetActive(false);
    }
    UpdateUI();
    if (engine::Button* button = m_btnComp.Get()) {
        // Clears the button first, so that a second Init does not make one press count as two.
        // Listeners added from elsewhere go as well.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(engine::Action<>::Bind<&SkillCollectedItemUI::TriggerSkill>(this));
    }
    // Comes after the first UpdateUI and after m_skillController is set, because the controller to
    // listen to is taken from there.
    RegisterEvents();
}

void SkillCollectedItemUI::UpdateUI() {
    const SkillController* controller = m_skillController.Get();
    if (controller == nullptr) return;
    // Goes first because it refreshes m_currentAmount, which decides at the end whether the item
    // shows.
    UpdateAmountTxt();
    if (engine::Image* icon = m_skillIcon.Get(); icon != nullptr && controller->skillStat)
        icon->SetSprite(controller->skillStat->skillIcon);
    UpdateCooldown();
    UpdateTimeTriggerCounting();
    // Using the last one leaves amount 0 with the cooldown running, so the item stays to show it.
    // An update that finds amount 0 and no cooldown hides it.
    SetActiveIfChanged(gameObject(), m_currentAmount > 0 || controller->IsCooldown());
}

void SkillCollectedItemUI::RegisterEvents() {
    // Drops earlier registrations first, so an event never reaches the item twice.
    UnregisterEvents();
    m_OnUpdateUI = ActionCallback::Bind<&SkillCollectedItemUI::OnUpdateUIEvent>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::REWARD_DIALOG_CLOSED, m_OnUpdateUI);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_COLLECTED_UPDATE, m_OnUpdateUI);
    // Set before the controller is looked at, so the two game events are removed later even when
    // there is no controller.
    m_registered = true;
    SkillController* controller = m_skillController.Get();
    if (controller == nullptr) return;
    // The quest step of a trigger is counted by the press itself (buttons and keys alike),
    // so the trigger event is not counted a second time here.
    controller->OnCooldown().AddListener(engine::Action<>::Bind<&SkillCollectedItemUI::UpdateCooldown>(this));
    controller->OnTriggerUpdate().AddListener(
        engine::Action<>::Bind<&SkillCollectedItemUI::UpdateTimeTriggerCounting>(this));
    controller->OnCooldownStop().AddListener(engine::Action<>::Bind<&SkillCollectedItemUI::UpdateUI>(this));
    // Remembered apart from m_skillController, which Init may already have replaced by the time
    // the old listeners must go.
    m_listenedController = controller;
}

void SkillCollectedItemUI::UnregisterEvents() {
    // Without a dispatcher there is nothing to remove from, yet the flag is cleared all the same.
    // Calling this twice is fine: the second call finds neither flag nor controller.
    if (m_registered && ActionEventDispatcher::ActionEventDispatcher::Ins() != nullptr) {
        ActionManagerExtension::RemoveActionEvent(this, GameplayAction::REWARD_DIALOG_CLOSED, m_OnUpdateUI);
        ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_COLLECTED_UPDATE, m_OnUpdateUI);
    }
    m_registered = false;
    if (SkillController* controller = m_listenedController.Get()) {
        controller->OnCooldown().RemoveListener(engine::Action<>::Bind<&SkillCollectedItemUI::UpdateCooldown>(this));
        controller->OnTriggerUpdate().RemoveListener(
            engine::Action<>::Bind<&SkillCollectedItemUI::UpdateTimeTriggerCounting>(this));
        controller->OnCooldownStop().RemoveListener(engine::Action<>::Bind<&SkillCollectedItemUI::UpdateUI>(this));
    }
    m_listenedController = nullptr;
}

// Only the tween ends here. The events stay, because a hidden item has to hear
// SKILL_COLLECTED_UPDATE to show itself again.
void SkillCollectedItemUI::OnDisable() { TweenUltis::KillTween(this); }

void SkillCollectedItemUI::OnDestroy() { UnregisterEvents(); }

void SkillCollectedItemUI::UpdateAmountTxt() {
    // Runs even without an amount text, since the visibility in UpdateUI depends on the new amount
    // too.
    UpdateNewAmountAdded();
    engine::Text* amount = m_amountTxt.Get();
    if (amount == nullptr) return;
    const SkillCollectedManager* manager = SkillCollectedManager::Ins();
    const bool full = manager != nullptr && manager->IsMaxCapacity(m_skillType);
    // At full capacity the word replaces the number; otherwise an amount of 3 reads "x3".
    amount->SetText(full ? std::string("Max") : fmt::format("x{}", m_currentAmount));
}

void SkillCollectedItemUI::UpdateCooldown() {
    const SkillController* controller = m_skillController.Get();
    if (controller == nullptr) return;
    if (engine::Text* seconds = m_cooldownTxt.Get())
        seconds->SetText(engine::TextFormat::Fixed(controller->CooldownTime(), 1));
    if (engine::Image* image = m_skillCooldownImg.Get()) {
        // The overlay shows only during a cooldown, while its fill is set either way, so it is
        // already right when the overlay appears.
        SetActiveIfChanged(image->gameObject(), controller->IsCooldown());
        image->SetFillAmount(controller->cooldownProgress());
    }
}

void SkillCollectedItemUI::UpdateTimeTriggerCounting() {
    const SkillController* controller = m_skillController.Get();
    engine::Image* gauge = m_timeCountingFilled.Get();
    if (controller == nullptr || gauge == nullptr) return;
    gauge->SetFillAmount(controller->TriggerProgress());
    // The parent is switched, not the gauge alone, so whatever surrounds the gauge comes and goes
    // with it.
    if (engine::Transform* parent = gauge->transform()->parent())
        SetActiveIfChanged(parent->gameObject(), controller->IsTriggered());
}

void SkillCollectedItemUI::UpdateNewAmountAdded() {
    const SkillCollectedManager* manager = SkillCollectedManager::Ins();
    const int amount = manager != nullptr ? manager->GetInGameSkillAmount(m_skillType) : 0;
    // Only a rise blinks: from 2 to 3 it does, from 3 to 2 or with no change only the number is
    // stored.
    if (amount > m_currentAmount) {
        // Shown before the tween starts, as the item may have been hidden at amount 0 and
        // OnDisable ends tweens.
        SetActiveIfChanged(gameObject(), true);
        TweenUltis::ScaleBlink(transform(), {1.0f, 1.0f, 1.0f}, {1.2f, 1.2f, 1.2f}, 0.3f, false);
    }
    // Stored after the comparison, which needs the old amount; the next update then measures from
    // here.
    m_currentAmount = amount;
}

// The same press as the number keys: refused while paused, after the level or without the
// skill; an accepted one plays the trigger sound and counts the UseSkill quest step.
void SkillCollectedItemUI::TriggerSkill() { SkillButtonPress(m_skillType); }

// Both game events end here; their parameter is ignored and the state is read afresh from the
// manager and the controller.
void SkillCollectedItemUI::OnUpdateUIEvent(const std::any&) { UpdateUI(); }

}  // namespace Corvane::Brasswing
