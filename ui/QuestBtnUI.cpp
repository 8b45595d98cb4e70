/*
 * Shows how many quests can be claimed and blinks that count, hiding it at zero. UpdateUI redraws
 * from the catalog at Start and on each booster or quest event. Registration begins in Start, ends
 * in OnDisable and is taken up again by later enables, with m_registered keeping it single.
 */
#include "ui/QuestBtnUI.h"

#include "data/DataGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "ui/TweenUltis.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void QuestBtnUI::UpdateUI() {
    // Stopping first resets the scale and leaves a single loop at most, even when the count has
    // dropped to zero.
    StopBlink();
    const DataGroup* catalog = DataGroup::Ins();
    const int claimable = catalog != nullptr ? catalog->QuestClaimableCounting() : 0;
    engine::Text* text = m_claimableCountingTxt.Get();
    if (text == nullptr) return;
    // The text object must be active before the blink below scales it.
    text->gameObject()->SetActive(claimable > 0);
    if (claimable <= 0) return;
    text->SetText("x" + std::to_string(claimable));
    if (gameObject()->activeInHierarchy())
        m_blink = StartCoroutine(
            TweenUltis::ScaleBlinkLoop(text->transform(), {1.3f, 1.3f, 1.3f}, {1.2f, 1.2f, 1.2f}, 0.35f, 0.1f, false));
}

bool QuestBtnUI::IsBlinking() const { return engine::RoutineScheduler::Get().IsRunning(m_blink); }

void QuestBtnUI::Start() {
    UpdateUI();
    Register();
}

void QuestBtnUI::OnEnable() {
    // An enable before Start does nothing, as Start registers itself after its first drawing; only
    // later enables register here.
    if (started()) Register();
}

void QuestBtnUI::OnDisable() {
    StopBlink();
    TweenUltis::KillAllTweens();
    Unregister();
}

void QuestBtnUI::StopBlink() {
    StopAllCoroutines();
    m_blink = {};
    // A loop can be stopped at any point between scales 1.3 and 1.2, so the text is put back to 1.
    if (engine::Text* text = m_claimableCountingTxt.Get()) text->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void QuestBtnUI::Register() {
    if (m_registered) return;
    m_OnUseBooster = ActionCallback::Bind<&QuestBtnUI::OnQuestEvent>(this);
    m_OnUpdateQuest = ActionCallback::Bind<&QuestBtnUI::OnQuestEvent>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnUseBooster);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPDATE_QUEST, m_OnUpdateQuest);
    m_registered = true;
}

void QuestBtnUI::Unregister() {
    if (!m_registered) return;
    // Cleared even if the dispatcher is gone, so that the next enable can register again.
    m_registered = false;
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnUseBooster);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPDATE_QUEST, m_OnUpdateQuest);
}

void QuestBtnUI::OnQuestEvent(const std::any&) { UpdateUI(); }

}  // namespace Corvane::Brasswing
