/*
 * Tells whether a quest is completed or claimed by holding its authored target against the
 * progress record in the save data, and builds the text shown for it. The quest keeps no progress
 * of its own; the record is looked up on each question, so the answer follows the save data.
 */
#include "data/Quest.h"

#include "data/UserDataHandler.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

namespace {

// Null when there is no save data. Both callers read null as a plain no, so a quest without a
// record is not completed even if amountRequired is 0.
QuestUserData* Progress(int questId) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    return saveData != nullptr ? saveData->GetQuestData(questId) : nullptr;
}

}  // namespace

bool Quest::IsCompleted(int questId) const {
    const QuestUserData* progress = Progress(questId);
    return progress != nullptr && progress->amount >= amountRequired;
}

bool Quest::IsClaimed(int questId) const {
    const QuestUserData* progress = Progress(questId);
    return progress != nullptr && progress->isClaimed;
}

std::string Quest::GetQuestDesctiption(QuestType questType) const {
    switch (questType) {
        case QuestType::LevelUnlock:
            return fmt::format("Unlock {0} Levels", amountRequired);
        case QuestType::WarriorUnlock:
            return fmt::format("Unlock {0} Warriors", amountRequired);
        case QuestType::EnemyKill:
            return fmt::format("Kill {0} Enemies", amountRequired);
        case QuestType::UseSkill:
            return fmt::format("Use {0} Skills", amountRequired);
        case QuestType::UseBooster:
            return fmt::format("Use {0} Boosters", amountRequired);
        case QuestType::WavePassed:
            return fmt::format("Pass {0} Waves", amountRequired);
        case QuestType::UpgradeShield:
            return fmt::format("Upgrade Shield {0} Times", amountRequired);
        case QuestType::OpenChest:
            return fmt::format("Open {0} Chests", amountRequired);
    }
    // Reached only by a number that matches no enumerator, such as one cast from an integer.
    // Leaving out a default case lets compilers warn when a new type has no text here.
    return "";
}

}  // namespace Corvane::Brasswing
