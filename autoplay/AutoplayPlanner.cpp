#include "autoplay/AutoplayPlanner.h"

#include <algorithm>

namespace Corvane::Brasswing {

AutoplayPlanner::Move AutoplayPlanner::Next(const Situation& situation) {
    if (situation.shieldDamaged && situation.shieldLeft < kRepairBelow && situation.coins >= situation.repairPrice)
        return {Kind::Repair};
    Move move;
    if (FindSkill(situation, move)) return move;
    // An empty lane lets its enemies through: filling it comes before any merge.
    if (FindEmptyBattleSlotFill(situation, move)) return move;
    if (FindMerge(situation, move)) return move;
    if (FindBattleUpgrade(situation, move)) return move;
    if (HasEmptySlot(situation) && situation.unitPrice >= 0 && situation.coins >= situation.unitPrice)
        return {Kind::Buy};
    if (FindBooster(situation, move)) return move;
    return {};
}

bool AutoplayPlanner::FindSkill(const Situation& situation, Move& move) {
    if (situation.enemiesNearShield < kSkillCrowd) return false;
    for (int type : kSkillPreference) {
        if (!situation.skillReady[static_cast<std::size_t>(type)]) continue;
        move = {Kind::UseSkill, -1, -1, type};
        return true;
    }
    return false;
}

bool AutoplayPlanner::FindBooster(const Situation& situation, Move& move) {
    for (int type = 0; type < kBoosterTypes; ++type) {
        const int price = situation.boosterPrice[static_cast<std::size_t>(type)];
        if (price < 0 || situation.boosterActive[static_cast<std::size_t>(type)]) continue;
        // 64-bit: a price near the top of int plus a repair must not wrap.
        if (static_cast<long long>(situation.coins) < static_cast<long long>(price) + situation.repairPrice) continue;
        move = {Kind::BuyBooster, -1, -1, type};
        return true;
    }
    return false;
}

bool AutoplayPlanner::FindEmptyBattleSlotFill(const Situation& situation, Move& move) {
    int strongestBench = -1;
    int emptyBattle = -1;
    for (int slot = 0; slot < static_cast<int>(situation.slots.size()); ++slot) {
        const Slot& here = situation.slots[static_cast<std::size_t>(slot)];
        if (here.battle && here.unitType < 0 && emptyBattle < 0) emptyBattle = slot;
        if (!here.battle && here.unitType >= 0 &&
            (strongestBench < 0 || here.unitType > situation.slots[static_cast<std::size_t>(strongestBench)].unitType))
            strongestBench = slot;
    }
    if (strongestBench < 0 || emptyBattle < 0) return false;
    move = {Kind::Drag, strongestBench, emptyBattle};
    return true;
}

// The highest type with two units below the last type, one of them on a static slot: two
// battle units merged would leave a lane empty. The unit taken is the one on the static
// slot, so the merged unit lands where it fires.
bool AutoplayPlanner::FindMerge(const Situation& situation, Move& move) {
    const int count = static_cast<int>(situation.slots.size());
    for (int type = situation.unitTypes - 2; type >= 0; --type) {
        int first = -1;
        int second = -1;
        for (int slot = 0; slot < count; ++slot) {
            if (situation.slots[static_cast<std::size_t>(slot)].unitType != type) continue;
            if (first < 0) {
                first = slot;
            } else if (!situation.slots[static_cast<std::size_t>(slot)].battle ||
                       !situation.slots[static_cast<std::size_t>(first)].battle) {
                second = slot;
                break;
            }
        }
        if (second < 0) continue;
        const bool firstFires = situation.slots[static_cast<std::size_t>(first)].battle;
        const bool secondFires = situation.slots[static_cast<std::size_t>(second)].battle;
        move = (firstFires && !secondFires) ? Move{Kind::Drag, second, first} : Move{Kind::Drag, first, second};
        return true;
    }
    return false;
}

// The strongest unit on a static slot goes to an empty battle slot, or changes places with
// the weakest battle unit when it is stronger.
bool AutoplayPlanner::FindBattleUpgrade(const Situation& situation, Move& move) {
    int strongestBench = -1;
    int weakestBattle = -1;
    int emptyBattle = -1;
    for (int slot = 0; slot < static_cast<int>(situation.slots.size()); ++slot) {
        const Slot& here = situation.slots[static_cast<std::size_t>(slot)];
        if (here.battle && here.unitType < 0) {
            if (emptyBattle < 0) emptyBattle = slot;
        } else if (here.battle) {
            if (weakestBattle < 0 || here.unitType < situation.slots[static_cast<std::size_t>(weakestBattle)].unitType)
                weakestBattle = slot;
        } else if (here.unitType >= 0) {
            if (strongestBench < 0 ||
                here.unitType > situation.slots[static_cast<std::size_t>(strongestBench)].unitType)
                strongestBench = slot;
        }
    }
    if (strongestBench < 0) return false;
    if (emptyBattle >= 0) {
        move = {Kind::Drag, strongestBench, emptyBattle};
        return true;
    }
    const int benchType = situation.slots[static_cast<std::size_t>(strongestBench)].unitType;
    if (weakestBattle >= 0 && benchType > situation.slots[static_cast<std::size_t>(weakestBattle)].unitType) {
        move = {Kind::Drag, strongestBench, weakestBattle};
        return true;
    }
    return false;
}

bool AutoplayPlanner::HasEmptySlot(const Situation& situation) {
    return std::any_of(situation.slots.begin(), situation.slots.end(),
                       [](const Slot& slot) { return slot.unitType < 0; });
}

}  // namespace Corvane::Brasswing
