#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessTest.h"

namespace {

using HeadlessRunnerTest = test::HeadlessTest;

struct RecordingSystem : engine::EngineSystem {
    std::vector<std::string> calls;
    void PollInput() override { calls.push_back("input"); }
    void FixedStep(float) override { calls.push_back("fixed"); }
    void Render() override { calls.push_back("render"); }
    void EndOfFrame() override { calls.push_back("end"); }
};

TEST_F(HeadlessRunnerTest, RunsFixedFramesAndStopsOnACondition) {
    runner = engine::HeadlessRunner(0.25);
    RunFrames(4);
    EXPECT_EQ(runner.framesRun(), 4);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-9);
    EXPECT_TRUE(runner.RunUntil([] { return engine::Time::time() >= 2.0 - 1e-9; }, 100));
    EXPECT_EQ(runner.framesRun(), 8);
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 3));
    EXPECT_EQ(runner.framesRun(), 11);
}

TEST_F(HeadlessRunnerTest, QuitStopsTheRunner) {
    engine::Application::Quit();
    RunFrames(5);
    EXPECT_EQ(runner.framesRun(), 0);
}

TEST_F(HeadlessRunnerTest, SystemsAreCalledAtTheirPlaceInTheFrame) {
    RecordingSystem system;
    engine::Application::AddSystem(&system);
    runner = engine::HeadlessRunner(0.02);
    RunFrames(1);
    engine::Application::RemoveSystem(&system);
    RunFrames(1);
    EXPECT_EQ(system.calls, (std::vector<std::string>{"input", "fixed", "render", "end"}));
}

// Takes another system out of the loop, and puts a third in, from its own render.
struct RearrangingSystem : RecordingSystem {
    engine::EngineSystem* leaving = nullptr;
    engine::EngineSystem* joining = nullptr;
    void Render() override {
        RecordingSystem::Render();
        engine::Application::RemoveSystem(leaving);
        engine::Application::AddSystem(joining);
    }
};

TEST_F(HeadlessRunnerTest, ASystemChangingTheLoopInMidPhaseTakesEffectForThoseNotYetCalled) {
    RearrangingSystem first;
    RecordingSystem leaving;
    RecordingSystem joining;
    first.leaving = &leaving;
    first.joining = &joining;
    engine::Application::AddSystem(&first);
    engine::Application::AddSystem(&leaving);
    runner = engine::HeadlessRunner(0.02);
    RunFrames(1);
    EXPECT_EQ(leaving.calls, (std::vector<std::string>{"input", "fixed"})) << "gone before its render";
    EXPECT_EQ(joining.calls, (std::vector<std::string>{"end"})) << "joins with the next walk";
    engine::Application::RemoveSystem(&first);
    engine::Application::RemoveSystem(&joining);
}

}  // namespace
