/*
 * Checks how a weighted set turns a roll into an enemy key. Fixed rolls pin down the share of each
 * entry. Then the set draws its own rolls from a seeded generator, bounded by the stored total
 * rather than by the real sum of the weights.
 */
#include "level/Vorn_EnemySet.h"

#include "engine/core/Random.h"

#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The generator lives in the Runtime.
using Vorn_EnemySetTest = test::HeadlessTest;

using Corvane::Vornhold::Vorn_EnemySet;

// Listed heavy first: the pick walks them from the lightest up.
Vorn_EnemySet HeavyAndLight(int totalWeight) {
    Vorn_EnemySet set;
    set.enemies = {{"heavy", 3}, {"light", 1}};
    set.totalWeight = totalWeight;
    return set;
}

TEST_F(Vorn_EnemySetTest, RollsAreSharedOutFromTheLightestEntry) {
    const Vorn_EnemySet set = HeavyAndLight(4);
    // Light, weight 1, owns roll 0; heavy, weight 3, owns rolls 1 to 3.
    EXPECT_EQ(set.GetEnemy(0), "light");
    for (int roll = 1; roll <= 3; ++roll) EXPECT_EQ(set.GetEnemy(roll), "heavy") << "roll " << roll;
}

TEST_F(Vorn_EnemySetTest, StoredTotalAboveTheSumFallsBackToTheHeaviest) {
    const Vorn_EnemySet set = HeavyAndLight(10);
    EXPECT_EQ(set.GetEnemy(0), "light");
    // The weights add up to 4, so rolls 4 to 9 lie beyond both shares.
    for (int roll = 4; roll <= 9; ++roll) EXPECT_EQ(set.GetEnemy(roll), "heavy") << "roll " << roll;
}

TEST_F(Vorn_EnemySetTest, DrawUsesTheStoredTotal) {
    engine::Random::InitState(7);
    Vorn_EnemySet set = HeavyAndLight(0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(set.GetEnemy(), "light") << "a total of 0 always rolls 0";
    // 3 + 1 = 4, which opens rolls 1 to 3 to heavy.
    set.UpdateTotalWeight();
    EXPECT_EQ(set.totalWeight, 4);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(set.GetEnemy());
    EXPECT_EQ(seen, (std::set<std::string>{"heavy", "light"}));
}

TEST_F(Vorn_EnemySetTest, EmptySetGivesNoKey) {
    Vorn_EnemySet set;
    set.totalWeight = 5;
    EXPECT_EQ(set.GetEnemy(), "");
}

}  // namespace
