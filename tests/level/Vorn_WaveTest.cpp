#include "level/Vorn_Wave.h"

#include "tests/level/WaveTestKit.h"

#include <gtest/gtest.h>

namespace {

TEST(Vorn_WaveTest, CountsOnePerSingleAndTheBundleSizeAndNothingForDelays) {
    auto wave = test::Wave({test::Single("a"), test::Bundle("b", 4, 1.0f), test::Delay(2.0f), test::Single("c"),
                            test::Bundle("d", 0, 1.0f)});
    wave->enemyKilled = 9;
    wave->ResetCounters();
    EXPECT_EQ(wave->totalEnemy, 6);
    EXPECT_EQ(wave->enemyKilled, 0);
}

}  // namespace
