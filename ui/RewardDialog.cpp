#include "ui/RewardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameController.h"
#include "ui/DialogDB.h"
#include "ui/RewardItemUI.h"
#include "ui/UiRows.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void RewardDialog::AddRewardItem(RewardDialogItem item) { m_rewardItems.push_back(std::move(item)); }

void RewardDialog::AddCoinRewardItem(int amount) { m_rewardItems.emplace_back(m_coinIconSp, amount); }

void RewardDialog::Awake() {
    Dialog::Awake();
    RegisterOperation("Close", [this] { Close(); });
}

void RewardDialog::Show() {
    Dialog::Show();
    if (!IsShowing()) return;
    GameController::ChangeState(GameState::Pausing);
    UpdateUI();
    // Dropped with the dialog when the player closes it first.
    Invoke("Close", kAutoCloseDelay);
}

// A close can run twice: when this dialog's own follow-up replaces it (the level-complete
// dialog after the level bonus), the manager closes it again from inside its close. The
// game is let go and the close posted once, on the first of the two, so the dialog that
// replaced it keeps the state it set.
void RewardDialog::Close() {
    Dialog::Close();
    if (!IsClosed() || m_closeStepsDone) return;
    m_closeStepsDone = true;
    GameController::ChangeState(GameState::Playing);
    ActionManagerExtension::PostActionEvent(this, GameplayAction::REWARD_DIALOG_CLOSED);
}

void RewardDialog::UpdateUI() {
    const DialogDB* manager = DialogDB::Ins();
    engine::Transform* list = FindElement(*transform(), "Lines");
    if (manager == nullptr || manager->types() == nullptr || list == nullptr) {
        engine::Log::Warning("[Dialog] The reward dialog has no list to show its lines in");
        return;
    }
    UiRows::Clear(list);
    if (m_rewardItems.empty()) return;
    for (const RewardDialogItem& item : m_rewardItems) {
        engine::GameObject* row = UiRows::Add(manager->types()->rewardLine, list);
        if (row == nullptr) continue;
        row->AddComponent<RewardItemUI>()->UpdateUI(item);
    }
    ActionManagerExtension::PostActionEvent(this, GameplayAction::GET_REWARD);
}

}  // namespace Corvane::Brasswing
