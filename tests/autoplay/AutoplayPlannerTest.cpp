#include "autoplay/AutoplayPlanner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

// Found by the test library next to the planner's own types.
void PrintTo(const AutoplayPlanner::Move& move, std::ostream* out) {
    *out << "kind " << static_cast<int>(move.kind) << ", from " << move.from << " to " << move.to;
}

namespace {

using Kind = AutoplayPlanner::Kind;
using Move = AutoplayPlanner::Move;

// Board pictures as text: one letter per slot, upper case for battle slots and lower case
// for static ones; '.'/',' an empty battle/static slot, 'A'/'a' type 0, 'B'/'b' type 1 ...
AutoplayPlanner::Situation Board(const std::string& picture, int coins = 0) {
    AutoplayPlanner::Situation situation;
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

    situation.coins = 40;
    EXPECT_EQ(AutoplayPlanner::Next(situation), (Move{Kind::Drag, 4, 2})) << "an unaffordable repair waits";

    situation.coins = 60;
    situation.shieldLeft = 0.8f;
    EXPECT_EQ(AutoplayPlanner::Next(situation), (Move{Kind::Drag, 4, 2})) << "a shield in good shape is left alone";
}

}  // namespace
}  // namespace Corvane::Brasswing
