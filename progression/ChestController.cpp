/*
 * Opens the newest chest of the save data. OpenChest settles every reason to refuse before it
 * changes anything, then grants the rewards, removes the chest, saves, and only then shows the
 * dialog and reports to the quests and the caller.
 */
#include "progression/ChestController.h"

#include "combat/CombatSeams.h"
#include "data/DataGroup.h"
#include "data/QuestType.h"
#include "data/UserDataHandler.h"
#include "engine/core/Log.h"
#include "progression/ProgressionSeams.h"

#include <cstddef>

namespace Corvane::Brasswing {

ChestUserData* ChestController::CurrentChest() const {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || saveData->chests.empty()) return nullptr;
    // Points into the vector, so it is invalid once chests are added or removed.
    return &saveData->chests.back();
}

int ChestController::ChestRemaining() const {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    return saveData != nullptr ? static_cast<int>(saveData->chests.size()) : 0;
}

void ChestController::OpenChest(const Callback& onOpenChest) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    const ChestUserData* current = CurrentChest();
    // A chest also proves that saveData is not null, which the code below relies on.
    if (current == nullptr) return;
    IRewardDialog* dialog = ProgressionSeams::RewardDialog();
    if (dialog == nullptr) {
        engine::Log::Warning("[Chest] No reward dialog to show the chest's rewards; the chest stays queued");
        return;
    }
    ICollectedSkills* skills = CombatSeams::CollectedSkills().Get();
    // Removing the chest without anyone to take its charges would lose them for good.
    if (skills == nullptr && !current->skillBonusList.empty()) {
        engine::Log::Warning("[Chest] No collected skills to receive the chest's skills; the chest stays queued");
        return;
    }
    // A copy: the reward dialog and the skills run code of their own while the chest is opened.
    const ChestUserData chest = *current;
    // Remembers the place, since the calls below could queue another chest: with 3 chests the
    // index is 2, and it still names the opened one after a fourth is appended.
    const std::size_t index = saveData->chests.size() - 1;

    dialog->AddCoinLine(chest.coinsBonus);
    for (const SkillBonusUserData& bonus : chest.skillBonusList) {
        // skills may be null only when the list is empty, and then this loop does not run.
        skills->AddSkill(bonus.type, bonus.bonusAmount);
        const std::string icon = skills->SkillIconName(bonus.type);
        if (!icon.empty()) dialog->AddSkillLine(icon, bonus.bonusAmount);
    }
    saveData->CreditCoins(chest.coinsBonus);
    if (index < saveData->chests.size())
        saveData->chests.erase(saveData->chests.begin() + static_cast<std::ptrdiff_t>(index));
    saveData->SaveData();
    // Asked after the removal, so the opened chest does not count as waiting.
    dialog->Show(!saveData->chests.empty());
    if (DataGroup* catalog = DataGroup::Ins()) catalog->UpdateQuests(QuestType::OpenChest, 1, true);
    if (onOpenChest) onOpenChest();
}

}  // namespace Corvane::Brasswing
