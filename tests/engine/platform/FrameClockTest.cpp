#include "engine/platform/FrameClock.h"

#include "engine/core/Time.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

using FrameClockTest = test::HeadlessTest;

// However fast the frames run, the clock reads the start plus the frames' own time, and a
// stopped game (time scale 0) still moves it: the wall clock does not stop for a pause.
TEST_F(FrameClockTest, MovesWithTheFramesFromItsStart) {
    const engine::Clock::sys_milliseconds start{std::chrono::sys_days{2026y / 12 / 24} + 10h};
    const engine::FrameClock clock(start, 1h);
    EXPECT_EQ(clock.UtcNowMs(), start);
    RunFrames(45);
    EXPECT_EQ(clock.UtcNowMs(), start + 1500ms);
    EXPECT_EQ(clock.UtcNow(), std::chrono::floor<std::chrono::seconds>(start) + 1s);
    EXPECT_EQ(clock.LocalNow().time_since_epoch(),
              (std::chrono::sys_days{2026y / 12 / 24} + 11h + 1s).time_since_epoch());
    engine::Time::SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_EQ(clock.UtcNowMs(), start + 2500ms);
}

}  // namespace
