/*
 * Takes the catalog's quests on each Show, sorts them once, then builds one row per quest. A press
 * on a row's claim button goes through ClainBtnEvent to the catalog, whose callback opens the
 * reward dialog and rebuilds the rows. UpdateUI reads m_questItems without sorting it again, so a
 * claimed quest keeps its place until the next Show.
 */
#include "ui/QuestDialog.h"

#include "data/DataGroup.h"
#include "data/Quest.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/DialogDB.h"
#include "ui/DialogList.h"
#include "ui/QuestItemUI.h"
#include "ui/RewardDialog.h"

namespace Corvane::Brasswing {

void QuestDialog::Show() {
    Dialog::Show();
    const DataGroup* catalog = DataGroup::Ins();
    m_questItems =
        catalog != nullptr && catalog->questData ? catalog->questData->quests : std::vector<std::shared_ptr<Quest>>{};
    // The sort reads m_questItems itself, so the catalog's list has to be stored there first.
    m_questItems = SortingByClaimable();
    UpdateUI();
}

std::vector<std::shared_ptr<Quest>> QuestDialog::SortingByClaimable() const {
    if (m_questItems.empty()) return {};
    UserDataHandler* saveData = UserDataHandler::Ins();
    std::vector<std::shared_ptr<Quest>> first;
    std::vector<std::shared_ptr<Quest>> rest;
    for (const auto& quest : m_questItems) {
        if (quest == nullptr) continue;
        const int id = quest->Id();
        // Without saved progress a quest goes to the rest, and its completed and claimed states
        // are not asked.
        const bool hasRecord = saveData != nullptr && saveData->GetQuestData(id) != nullptr;
        if (hasRecord && (quest->IsCompleted(id) || quest->IsClaimed(id)))
            first.push_back(quest);
        else
            rest.push_back(quest);
    }
    // With quests 1, 2, 3 where 1 is claimed and 3 completed, this gives 1, 3, 2.
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

void QuestDialog::UpdateUI() {
    engine::RectTransform* grid = m_gridRoot.Get();
    DialogList::Clear(grid);
    for (const auto& quest : m_questItems) {
        engine::GameObject* made = DialogList::AddRow(grid, QuestItemUI::kLayout);
        // A row that cannot be made ends the filling, so the quests after it get no row either.
        if (made == nullptr) return;
        auto* row = made->AddComponent<QuestItemUI>();
        row->UpdateUI(*quest);
        if (engine::Button* claim = row->claimBtn()) {
            claim->onClick.RemoveAllListeners();
            // The listener holds the quest weakly: it does not keep the quest alive, and a press
            // after the quest is gone does nothing.
            const std::weak_ptr<Quest> claimed = quest;
            claim->onClick.AddListener([this, claimed] {
                if (const std::shared_ptr<Quest> held = claimed.lock()) ClainBtnEvent(held.get(), held->Id());
            });
        }
    }
}

void QuestDialog::ClainBtnEvent(const Quest* quest, int id) {
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr || quest == nullptr) return;
    // Copied now, so the callback does not need the quest pointer to be valid when it runs.
    const int bonus = quest->bonus;
    catalog->ClaimAQuest(quest, id, [this, bonus] {
        DialogDB* manager = DialogDB::Ins();
        auto* reward =
            manager != nullptr ? dynamic_cast<RewardDialog*>(manager->GetDialog(DialogType::Reward)) : nullptr;
        if (reward != nullptr) {
            reward->AddCoinLine(bonus);
            manager->Show(reward, ShowType::STACK);
        }
        // Runs even when no reward dialog could be made, so the claimed look does not depend on
        // it.
        UpdateUI();
    });
}

void QuestDialog::Awake() {
    Dialog::Awake();
    m_gridRoot = DialogList::Content(*transform(), kList);
}

}  // namespace Corvane::Brasswing
