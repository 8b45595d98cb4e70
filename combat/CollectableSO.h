#pragma once

#include <string>

namespace Corvane::Brasswing {

// How much one kind of collectable grants before multipliers: a draw from
// [minBonus, maxBonus).
struct CollectableSO {
    std::string id;
    int minBonus = 0;
    int maxBonus = 0;
};

}  // namespace Corvane::Brasswing
