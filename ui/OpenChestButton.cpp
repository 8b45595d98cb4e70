/*
 * Shows the number of waiting chests and blinks it while that is above zero. UpdateUI does all the
 * drawing: it runs at Start and after each enemy death heard while the button is enabled.
 */
#include "ui/OpenChestButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "progression/ChestController.h"
#include "ui/TweenUltis.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;

void OpenChestButton::UpdateUI() {
    // The old loop ends before a new one may start, so two never scale the same text at once.
    StopAllCoroutines();
    m_blink = {};
    const ChestController* chests = ChestController::Ins();
    // Without a chest controller the count is 0, which shows "x0" and starts no blink.
    const int count = chests != nullptr ? chests->ChestRemaining() : 0;
    engine::Text* text = m_chestRemainingCountingTxt.Get();
    if (text != nullptr) text->SetText("x" + engine::TextFormat::Grouped(count, 0));
    if (count > 0 && text != nullptr && gameObject()->activeInHierarchy())
        m_blink = StartCoroutine(TweenUltis::ScaleBlinkLoop(text->transform(), {1.0f, 1.0f, 1.0f},
                                                            {1.15f, 1.15f, 1.15f}, 0.2f, 0.1f, false));
}

bool OpenChestButton::IsBlinking() const { return engine::RoutineScheduler::Get().IsRunning(m_blink); }

void OpenChestButton::OnEnable() {
    // The flag keeps repeated enables from registering twice, which would count again twice per
    // death.
    if (m_registered) return;
    m_OnEnemyDie = ActionCallback::Bind<&OpenChestButton::OnEnemyDie>(this);
    ActionManagerExtension::RegisterActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
    m_registered = true;
}

void OpenChestButton::OnDisable() {
    if (!m_registered) return;
    // Cleared before the dispatcher is checked, so a later enable registers anew even when the
    // dispatcher was already gone here.
    m_registered = false;
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
}

void OpenChestButton::OnDestroy() { TweenUltis::KillAllTweens(); }

void OpenChestButton::OnEnemyDie(const std::any&) { UpdateUI(); }

}  // namespace Corvane::Brasswing
