#pragma once

#include "combat/CollectableItem.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing {

// An enemy's drop table: what it may drop when it dies, by weight.
struct CollectableGroupSO {
    std::string id;
    std::vector<CollectableItem> collectableItems;
};

}  // namespace Corvane::Brasswing
