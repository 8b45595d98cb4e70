#pragma once

#include <array>
#include <vector>

namespace Corvane::Brasswing {

// What a simple player would do next, decided from a picture of the board and the purse.
// It knows nothing of the scene: the Autoplayer takes the picture and carries the move out
// through the same paths a player uses.
class AutoplayPlanner {
public:
    static constexpr int kSkillTypes = 4;
    static constexpr int kBoosterTypes = 4;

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
        // Enemies close enough to the shield to hit it soon.
        int enemiesNearShield = 0;
        // By collected-skill type: held, and neither running nor cooling down.
        std::array<bool, kSkillTypes> skillReady{};
        // By booster type: its price (negative when it is not sold) and whether it runs.
        std::array<int, kBoosterTypes> boosterPrice{-1, -1, -1, -1};
        std::array<bool, kBoosterTypes> boosterActive{};
    };
    enum class Kind { Wait, Repair, Drag, Buy, UseSkill, BuyBooster };
    struct Move {
        Kind kind = Kind::Wait;
        int from = -1;    // for Drag: the slot picked up ...
        int to = -1;      // ... and the slot it is dropped on
        int choice = -1;  // for UseSkill the skill type, for BuyBooster the booster type
        bool operator==(const Move&) const = default;
    };

    // Repairs below this share of durability, when the repair is affordable.
    static constexpr float kRepairBelow = 0.35f;
    // A skill is spent once this many enemies are near the shield.
    static constexpr int kSkillCrowd = 3;
    // Skills in the order a player reaches for them: the rains kill, the freeze and the
    // slow only buy time (the types as numbered in the save: 0 freeze, 1 fireball rain,
    // 2 missile rain, 3 half movement).
    static constexpr std::array<int, kSkillTypes> kSkillPreference{2, 1, 0, 3};

    // In order: repair a low shield, spend a skill on a crowd at the shield, fill an empty
    // battle slot from the bench, merge the highest equal pair (never two battle units),
    // bring the strongest units onto the battle slots, buy when a unit is affordable and a
    // slot is free, and else buy a booster that is not running with coins to spare (what
    // is left still pays a repair).
    static Move Next(const Situation& situation);

private:
    static bool FindEmptyBattleSlotFill(const Situation& situation, Move& move);
    static bool FindMerge(const Situation& situation, Move& move);
    static bool FindBattleUpgrade(const Situation& situation, Move& move);
    static bool HasEmptySlot(const Situation& situation);
    static bool FindSkill(const Situation& situation, Move& move);
    static bool FindBooster(const Situation& situation, Move& move);
};

}  // namespace Corvane::Brasswing
