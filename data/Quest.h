#pragma once

#include "data/QuestType.h"
#include "engine/storage/JsonRecord.h"

#include <string>

namespace Corvane::Brasswing {

// One authored quest: reach amountRequired on the counter of `type`, then claim `bonus`
// coins once. The quest id is its index in the quest list and its progress record's index.
class Quest {
public:
    int id = 0;
    QuestType type = QuestType::LevelUnlock;
    int amountRequired = 0;
    int bonus = 0;

    int Id() const { return id; }
    void SetId(int value) { id = value; }

    // Progress record questId exists and its amount has reached amountRequired.
    bool IsCompleted(int questId) const;
    // Progress record questId exists and has been claimed.
    bool IsClaimed(int questId) const;
    // "Kill 50 Enemies" and the like; "" for a type outside the list.
    std::string GetQuestDesctiption(QuestType questType) const;

    // The authored members; the id is the quest's place in the list (the loader checks the
    // id written in the file against it).
    ENGINE_JSON_RECORD(type, amountRequired, bonus)
};

}  // namespace Corvane::Brasswing
