/*
 * Checks the loop that advances the game by frames of a fixed length: how many frames run, what
 * stops them, in which order the system hooks are called, and fast play, where several frames
 * share one drawn picture. The systems used here record or count their hooks. They live on the
 * stack or in the fixture and are registered by pointer, so the tests take them out of the loop
 * before they go out of scope.
 */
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
    // With 0.25 s a frame, four frames make 1.0 s and four more reach 2.0 s, hence the later count
    // of 8.
    runner = engine::HeadlessRunner(0.25);
    RunFrames(4);
    EXPECT_EQ(runner.framesRun(), 4);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-9);
    // The small margin keeps rounding in the summed time from costing an extra frame; 100 is the
    // most frames it may take.
    EXPECT_TRUE(runner.RunUntil([] { return engine::Time::time() >= 2.0 - 1e-9; }, 100));
    EXPECT_EQ(runner.framesRun(), 8);
    // A condition that is not met uses up its 3 frames and reports false, which takes the count
    // from 8 to 11.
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
    // A frame of 0.02 s holds one fixed step, so that hook appears once in the list.
    runner = engine::HeadlessRunner(0.02);
    RunFrames(1);
    engine::Application::RemoveSystem(&system);
    // This frame runs without the system, so the list keeps its four entries.
    RunFrames(1);
    EXPECT_EQ(system.calls, (std::vector<std::string>{"input", "fixed", "render", "end"}));
}

// Takes another system out of the loop, and puts a third in, from its own render.
struct RearrangingSystem : RecordingSystem {
    engine::EngineSystem* leaving = nullptr;
    engine::EngineSystem* joining = nullptr;
    void Render() override {
        RecordingSystem::Render();
        // The leaving system was registered after this one, so its own render has not come up yet
        // when it is taken out.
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
    // Having joined during the render phase, it gets no render call in that phase and first takes
    // part at the end of the frame.
    EXPECT_EQ(joining.calls, (std::vector<std::string>{"end"})) << "joins with the next walk";
    engine::Application::RemoveSystem(&first);
    engine::Application::RemoveSystem(&joining);
}

}  // namespace

namespace {

struct DrawCounter : engine::EngineSystem {
    int polls = 0;
    int draws = 0;
    void PollInput() override { ++polls; }
    void Render() override { ++draws; }
};

class ShownFrameTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Registered after the base SetUp and removed before the base TearDown, so the counter is
        // in the loop only while the fixture is up.
        engine::Application::AddSystem(&counter);
    }
    void TearDown() override {
        engine::Application::RemoveSystem(&counter);
        HeadlessTest::TearDown();
    }
    DrawCounter counter;
};

TEST_F(ShownFrameTest, FastPlayRunsMoreFramesOfTheSameLengthAndDrawsOnce) {
    struct Case {
        int asked;
        int framesRun;
    };
    // Requests of 0 and -3 count as one frame for each shown frame.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{4, 4}, Case{0, 1}, Case{-3, 1}}) {
        // Each case begins with time at zero again, and the counter is cleared and registered anew
        // after the restart.
        RestartRuntime();
        counter = {};
        engine::Application::AddSystem(&counter);
        engine::Application::SetFramesPerShownFrame(c.asked);
        runner = engine::HeadlessRunner(1.0 / 30.0);
        runner.RunShownFrames(3);
        // Asking for 4 gives 12 frames and 12 polls over three shown frames, with 3 draws and
        // 12/30 = 0.4 s of game time.
        EXPECT_EQ(runner.framesRun(), 3 * c.framesRun) << "asked for " << c.asked;
        EXPECT_EQ(counter.polls, 3 * c.framesRun) << "every frame polls input, asked for " << c.asked;
        EXPECT_EQ(counter.draws, 3) << "one picture per shown frame, asked for " << c.asked;
        // Frames keep their length: time moves by whole frames, not by stretched ones.
        EXPECT_NEAR(engine::Time::time(), 3 * c.framesRun / 30.0, 1e-6) << "asked for " << c.asked;
        EXPECT_LE(engine::Time::deltaTime(), 1.0f / 30.0f + 1e-6f);
    }
}

TEST_F(ShownFrameTest, StoppedTimeStaysStoppedAtAnySpeed) {
    engine::Application::SetFramesPerShownFrame(4);
    engine::Time::SetTimeScale(0.0f);
    runner.RunShownFrames(5);
    // Five shown frames of four make 20: frames go on running and counting while game time stands
    // still.
    EXPECT_EQ(runner.framesRun(), 20);
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0.0);
}

TEST_F(ShownFrameTest, QuitEndsTheShownFrameEarly) {
    struct QuitOnSecondFrame : engine::EngineSystem {
        int frames = 0;
        void EndOfFrame() override {
            // Asked for at the end of the second frame, so the other two of the four do not run.
            if (++frames == 2) engine::Application::Quit();
        }
    } quitter;
    engine::Application::AddSystem(&quitter);
    engine::Application::SetFramesPerShownFrame(4);
    runner.RunShownFrames(1);
    engine::Application::RemoveSystem(&quitter);
    EXPECT_EQ(runner.framesRun(), 2) << "no frame runs once quitting was asked for";
}

}  // namespace
