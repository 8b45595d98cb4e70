/*
 * Checks how a wave's ResetCounters works out the enemy total from its spawner list and clears the
 * kill count, on waves built in code.
 */
#include "level/Vorn_Wave.h"

#include "tests/level/WaveTestKit.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Vorn_WaveTest, CountsOnePerSingleAndTheBundleSizeAndNothingForDelays) {
    // 1 + 4 + 0 + 1 + 0 = 6: neither the delay nor the bundle of 0 adds to the total.
    auto wave = test::Wave({test::Single("a"), test::Bundle("b", 4, 1.0f), test::Delay(2.0f), test::Single("c"),
                            test::Bundle("d", 0, 1.0f)});
    // A leftover count, so the 0 expected below can only come from the reset.
    wave->enemyKilled = 9;
    wave->ResetCounters();
    EXPECT_EQ(wave->totalEnemy, 6);
    EXPECT_EQ(wave->enemyKilled, 0);
}

// Built in code, bundles are not capped: the total saturates instead of wrapping below zero.
TEST(Vorn_WaveTest, HugeBundlesCountAtMostIntMax) {
    // A negative bundle counts as none, so the last row gives 0 + 3 + 1 = 4.
    const struct {
        int first;
        int second;
        int total;
    } cases[] = {{INT_MAX, INT_MAX, INT_MAX}, {INT_MAX, 0, INT_MAX}, {INT_MAX - 2, 1, INT_MAX}, {-5, 3, 4}};
    for (const auto& c : cases) {
        auto wave =
            test::Wave({test::Bundle("a", c.first, 1.0f), test::Bundle("b", c.second, 1.0f), test::Single("c")});
        wave->ResetCounters();
        EXPECT_EQ(wave->totalEnemy, c.total) << c.first << " + " << c.second << " + 1";
    }
}

}  // namespace
