/*
 * Checks where a spawner takes its release time and pool key from. Two flags choose the source:
 * randomTime switches from the fixed time to a draw from the range, randomEnemy from the fixed key
 * to a pick from the set. Fixed and random values differ, so a result reveals its source.
 */
#include "level/Vorn_Spawner.h"

#include "engine/core/Random.h"

#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// The generator lives in the Runtime.
using Vorn_SpawnerTest = test::HeadlessTest;

using Corvane::Vornhold::Vorn_EnemySet;
using Corvane::Vornhold::Vorn_Spawner;

TEST_F(Vorn_SpawnerTest, RandomTimeIsDrawnAfreshWithinTheRange) {
    engine::Random::InitState(3);
    Vorn_Spawner spawner;
    // 9 lies outside the range 0.5 to 1.5, so the fixed time cannot pass for a draw.
    spawner.timeSpawn = 9.0f;
    spawner.timeRange = {0.5f, 1.5f};
    spawner.randomTime = true;
    std::set<float> drawn;
    for (int i = 0; i < 50; ++i) {
        const float time = spawner.GetTimeSpawn();
        EXPECT_GE(time, 0.5f);
        EXPECT_LE(time, 1.5f);
        drawn.insert(time);
    }
    EXPECT_GT(drawn.size(), 1u);
    spawner.randomTime = false;
    EXPECT_EQ(spawner.GetTimeSpawn(), 9.0f);
}

TEST_F(Vorn_SpawnerTest, RandomEnemyPicksFromTheSetAndOtherwiseTheKey) {
    Vorn_Spawner spawner;
    spawner.enemyPoolKey = "fixed";
    spawner.enemySet = std::make_shared<Vorn_EnemySet>();
    spawner.enemySet->enemies = {{"picked", 1}};
    // With one entry of weight 1 and a total of 1 the roll is 0, so the pick is certain.
    spawner.enemySet->totalWeight = 1;
    EXPECT_EQ(spawner.GetEnemyPoolKey(), "fixed");
    spawner.randomEnemy = true;
    EXPECT_EQ(spawner.GetEnemyPoolKey(), "picked");
    spawner.enemySet.reset();
    EXPECT_EQ(spawner.GetEnemyPoolKey(), "") << "a random spawner without a set has no key";
}

}  // namespace
