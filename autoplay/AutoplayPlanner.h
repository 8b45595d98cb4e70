#pragma once

#include <vector>

namespace Corvane::Brasswing {

// What a simple player would do next, decided from a picture of the board and the purse.
// It knows nothing of the scene: the Autoplayer takes the picture and carries the move out
// through the same paths a player uses.
class AutoplayPlanner {
public:
    struct Slot {
        bool battle = false;  // units on static slots never fire
        int unitType = -1;    // -1: the slot is empty
    };
    struct Situation {
        std::vector<Slot> slots;
        int unitTypes = 0;  // the number of gun types; the last one cannot be merged
        int coins = 0;
        int unitPrice = 0;        // what buying the chosen type costs now
        float shieldLeft = 1.0f;  // durability left, 0 to 1
        int repairPrice = 0;
        bool shieldDamaged = false;
    };
    enum class Kind { Wait, Repair, Drag, Buy };
    struct Move {
        Kind kind = Kind::Wait;
        int from = -1;  // for Drag: the slot picked up ...
        int to = -1;    // ... and the slot it is dropped on
        bool operator==(const Move&) const = default;
    };

    // Repairs below this share of durability, when the repair is affordable.
    static constexpr float kRepairBelow = 0.35f;

    // In order: repair a low shield, fill an empty battle slot from the bench, merge the
    // highest equal pair (never two battle units), bring the strongest units onto the
    // battle slots, buy when a unit is affordable and a slot is free.
    static Move Next(const Situation& situation);

private:
    static bool FindEmptyBattleSlotFill(const Situation& situation, Move& move);
    static bool FindMerge(const Situation& situation, Move& move);
    static bool FindBattleUpgrade(const Situation& situation, Move& move);
    static bool HasEmptySlot(const Situation& situation);
};

}  // namespace Corvane::Brasswing
