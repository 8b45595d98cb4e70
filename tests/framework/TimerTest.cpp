/*
 * Checks delayed calls made through Timer::Schedule, which run on a host behaviour and are
 * recorded in order as texts.
 */
#include "framework/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane {
namespace {

class TimerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // At 0.1 s a frame, a 0.5 s delay takes about five frames. The tests look after four and
        // after six, so rounding at the fifth cannot matter.
        runner = engine::HeadlessRunner(0.1);
        host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
    }

    engine::Behaviour* host = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TimerTest, RunsTheBeforeTaskAtOnceAndTheTaskAfterTheDelay) {
    Timer::Schedule(
        host, 0.5f, [this] { calls.push_back("task"); }, [this] { calls.push_back("before"); });
    EXPECT_EQ(Timer::behaviour.Get(), host);
    EXPECT_EQ(calls, std::vector<std::string>{"before"});
    RunFrames(4);
    EXPECT_EQ(calls.size(), 1u);
    RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "task"}));
    RestartRuntime();
    EXPECT_EQ(Timer::behaviour.Get(), nullptr) << "a fresh Runtime remembers no host";
}

// With the time scale at 0 game time stands still, so of two equal delays only the one with the
// real-time flag set runs out.
TEST_F(TimerTest, RealTimeKeepsRunningWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    Timer::Schedule(
        host, 0.5f, [this] { calls.push_back("real"); }, {}, true);
    Timer::Schedule(host, 0.5f, [this] { calls.push_back("game"); });
    RunFrames(10);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
}

// Deactivating the host drops its waiting task for good: activating it again does not resume the
// wait.
TEST_F(TimerTest, NothingRunsWithoutAHostOrAfterItIsDeactivated) {
    EXPECT_FALSE(Timer::Schedule(nullptr, 0.0f, [this] { calls.push_back("task"); }));
    Timer::Schedule(host, 0.5f, [this] { calls.push_back("task"); });
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    RunFrames(10);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace Corvane
