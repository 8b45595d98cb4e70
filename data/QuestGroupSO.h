#pragma once

#include "data/Quest.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// The authored quest list; the index is the quest id.
class QuestGroupSO {
public:
    std::vector<std::shared_ptr<Quest>> quests;
};

}  // namespace Corvane::Brasswing
