/*
 * Checks which single move the autoplay planner picks for a given situation. Each test builds a
 * Situation by hand, passes it to the static Next and compares the whole Move. Board describes
 * unit layouts as text for the drag, merge and buy cases, while FullBoard leaves no unit move
 * open, so that skills and boosters can be tested alone. Together the cases fix an order: a low
 * shield is repaired before a skill or a drag, a useful drag comes before buying a unit, and a
 * unit comes before a booster.
 */
#include "autoplay/AutoplayPlanner.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

// Found by the test library next to the planner's own types.
void PrintTo(const AutoplayPlanner::Move& move, std::ostream* out) {
    *out << "kind " << static_cast<int>(move.kind) << ", from " << move.from << " to " << move.to << ", choice "
         << move.choice;
}

namespace {

using Kind = AutoplayPlanner::Kind;
using Move = AutoplayPlanner::Move;

// Board pictures as text: one letter per slot, upper case for battle slots and lower case
// for static ones; '.'/',' an empty battle/static slot, 'A'/'a' type 0, 'B'/'b' type 1 ...
AutoplayPlanner::Situation Board(const std::string& picture, int coins = 0) {
    // A slot's index is its position in the picture, and the moves expected below use these
    // indexes. In "A.,,bc" slot 1 is the empty battle slot and slot 5 holds a static unit of type
    // 2. The prices are fixed at 100 for a unit and 50 for a repair, which the coin amounts in the
    // cases rely on.
    AutoplayPlanner::Situation situation;
    // With four types, 'D' (type 3) is the last one and has nothing to merge into.
    situation.unitTypes = 4;
    situation.coins = coins;
    situation.unitPrice = 100;
    situation.repairPrice = 50;
    for (char letter : picture) {
        AutoplayPlanner::Slot slot;
        slot.battle = letter == '.' || (letter >= 'A' && letter <= 'Z');
        if (letter >= 'A' && letter <= 'Z') slot.unitType = letter - 'A';
        if (letter >= 'a' && letter <= 'z') slot.unitType = letter - 'a';
        situation.slots.push_back(slot);
    }
    return situation;
}

struct PlanCase {
    // Becomes part of the test's name, so it must be unique within the suite and made only of
    // letters and digits.
    const char* name;
    std::string board;
    int coins;
    Move expected;
};

void PrintTo(const PlanCase& plan, std::ostream* out) { *out << plan.name << " on " << plan.board; }

class AutoplayPlannerTest : public testing::TestWithParam<PlanCase> {};

TEST_P(AutoplayPlannerTest, ChoosesWhatASimplePlayerWould) {
    const PlanCase& plan = GetParam();
    EXPECT_EQ(AutoplayPlanner::Next(Board(plan.board, plan.coins)), plan.expected) << plan.board;
}

// In "AABbA," the static b in slot 3 goes onto the B in slot 2, while the three A units all stand
// in battle slots and cannot merge with each other. In "C...c," the c could merge with slot 0, but
// the empty battle slot 1 is filled first. In "BA,,c," type 2 beats both battle units and replaces
// the weaker one, type 0 in slot 1. In "CD,,b," type 1 beats neither, so the coins go to a new
// unit.
INSTANTIATE_TEST_SUITE_P(
    Boards, AutoplayPlannerTest,
    testing::Values(PlanCase{"NothingToDoWithoutCoins", "AB..,,", 0, {Kind::Wait}},
                    PlanCase{"BuysWhenAffordableAndASlotIsFree", "AB..,,", 100, {Kind::Buy}},
                    PlanCase{"NoBuyOnAFullBoard", "DDDDdd", 1000, {Kind::Wait}},
                    PlanCase{"MergesTheHighestEqualPairFirst", "AABbA,", 1000, {Kind::Drag, 3, 2}},
                    PlanCase{"TakesTheBenchUnitOntoTheBattleOne", "CDDDc,", 0, {Kind::Drag, 4, 0}},
                    PlanCase{"NeverMergesTwoBattleUnits", "AAB,,,", 0, {Kind::Wait}},
                    PlanCase{"FillsAnEmptyLaneBeforeMerging", "C...c,", 0, {Kind::Drag, 4, 1}},
                    PlanCase{"TheLastTypeIsNeverMerged", "DD..,,", 0, {Kind::Wait}},
                    PlanCase{"FillsAnEmptyBattleSlotWithTheStrongestBenchUnit", "A.,,bc", 0, {Kind::Drag, 5, 1}},
                    PlanCase{"SwapsAStrongerBenchUnitWithTheWeakestBattleUnit", "BA,,c,", 0, {Kind::Drag, 4, 1}},
                    PlanCase{"KeepsAWeakerBenchUnitOnTheBench", "CD,,b,", 1000, {Kind::Buy}}),
    [](const testing::TestParamInfo<PlanCase>& each) { return std::string(each.param.name); });

TEST(AutoplayPlannerShieldTest, RepairsALowShieldBeforeAnythingElseWhenAffordable) {
    AutoplayPlanner::Situation situation = Board("AA..a,", 60);
    situation.shieldDamaged = true;
    situation.shieldLeft = 0.2f;
    EXPECT_EQ(AutoplayPlanner::Next(situation), Move{Kind::Repair});

    // 40 coins are below the repair price of 50, so the planner goes on to the next useful move:
    // the static unit in slot 4 fills slot 2, the first empty battle slot.
    situation.coins = 40;
    EXPECT_EQ(AutoplayPlanner::Next(situation), (Move{Kind::Drag, 4, 2})) << "an unaffordable repair waits";

    situation.coins = 60;
    situation.shieldLeft = 0.8f;
    EXPECT_EQ(AutoplayPlanner::Next(situation), (Move{Kind::Drag, 4, 2})) << "a shield in good shape is left alone";
}

}  // namespace
}  // namespace Corvane::Brasswing

namespace Corvane::Brasswing {
namespace {

using Kind = AutoplayPlanner::Kind;
using Move = AutoplayPlanner::Move;

// Two battle and two static slots, all holding the last type. Nothing can merge, swap or be
// bought, so the answer is Wait unless a repair, a skill or a booster applies.
AutoplayPlanner::Situation FullBoard(int coins) {
    AutoplayPlanner::Situation situation;
    situation.unitTypes = 4;
    situation.coins = coins;
    situation.unitPrice = 100;
    situation.repairPrice = 50;
    for (int slot = 0; slot < 4; ++slot) situation.slots.push_back({slot < 2, 3});
    return situation;
}

TEST(AutoplayPlannerSkillTest, SpendsTheBestReadySkillOnACrowdAtTheShield) {
    AutoplayPlanner::Situation situation = FullBoard(0);
    situation.skillReady = {true, true, true, true};
    // One enemy short of the crowd size; the exact limit below is already enough.
    situation.enemiesNearShield = AutoplayPlanner::kSkillCrowd - 1;
    EXPECT_EQ(AutoplayPlanner::Next(situation), Move{Kind::Wait}) << "too few enemies to spend a skill on";

    situation.enemiesNearShield = AutoplayPlanner::kSkillCrowd;
    EXPECT_EQ(AutoplayPlanner::Next(situation), (Move{Kind::UseSkill, -1, -1, 2})) << "the missile rain first";
    // Skills 0 and 3 are both ready and 0 wins, so the preference is not simply the highest index.
    situation.skillReady = {true, false, false, true};
    EXPECT_EQ(AutoplayPlanner::Next(situation), (Move{Kind::UseSkill, -1, -1, 0})) << "then the freeze";
    situation.skillReady = {};
    EXPECT_EQ(AutoplayPlanner::Next(situation), Move{Kind::Wait}) << "nothing held or everything cooling";
}

TEST(AutoplayPlannerSkillTest, ALowShieldIsRepairedBeforeASkillIsSpent) {
    AutoplayPlanner::Situation situation = FullBoard(60);
    situation.skillReady = {true, true, true, true};
    situation.enemiesNearShield = 10;
    situation.shieldDamaged = true;
    situation.shieldLeft = 0.1f;
    EXPECT_EQ(AutoplayPlanner::Next(situation), Move{Kind::Repair});
}

// A price of -1 marks a booster that is not sold. An empty `active` list means that no booster is
// running.
struct BoosterCase {
    const char* name;
    int coins;
    std::array<int, AutoplayPlanner::kBoosterTypes> prices;
    std::array<bool, AutoplayPlanner::kBoosterTypes> active;
    Move expected;
};

class AutoplayPlannerBoosterTest : public testing::TestWithParam<BoosterCase> {};

TEST_P(AutoplayPlannerBoosterTest, BuysABoosterOnlyWithCoinsToSpare) {
    const BoosterCase& each = GetParam();
    AutoplayPlanner::Situation situation = FullBoard(each.coins);
    situation.boosterPrice = each.prices;
    situation.boosterActive = each.active;
    EXPECT_EQ(AutoplayPlanner::Next(situation), each.expected);
}

// A booster is bought only if the repair price of 50 is left afterwards: with a price of 1000,
// 1050 coins are enough and 1049 are not. The huge price is the largest 32-bit int, so adding 50
// to it in int would overflow and could make it look affordable.
INSTANTIATE_TEST_SUITE_P(
    Purses, AutoplayPlannerBoosterTest,
    testing::Values(
        BoosterCase{"KeepsWhatARepairCosts", 1049, {1000, -1, -1, -1}, {}, {Kind::Wait}},
        BoosterCase{"BuysWithARepairLeftOver", 1050, {1000, -1, -1, -1}, {}, {Kind::BuyBooster, -1, -1, 0}},
        BoosterCase{"SkipsARunningBooster", 5000, {1000, 1000, -1, -1}, {true, false}, {Kind::BuyBooster, -1, -1, 1}},
        BoosterCase{"SkipsABoosterNotSold", 5000, {-1, -1, -1, 2000}, {}, {Kind::BuyBooster, -1, -1, 3}},
        BoosterCase{"AHugePriceDoesNotWrap", 2000, {2147483647, -1, -1, -1}, {}, {Kind::Wait}}),
    [](const testing::TestParamInfo<BoosterCase>& each) { return std::string(each.param.name); });

TEST(AutoplayPlannerBoosterOrderTest, AUnitComesBeforeABooster) {
    AutoplayPlanner::Situation situation = FullBoard(5000);
    // One free static slot makes a unit purchase possible; the 5000 coins would also pay for a
    // booster with the repair money left over.
    situation.slots.push_back({false, -1});
    situation.boosterPrice = {1000, 1000, 1000, 1000};
    EXPECT_EQ(AutoplayPlanner::Next(situation), Move{Kind::Buy});
}

}  // namespace
}  // namespace Corvane::Brasswing
