/*
 * Checks the game clock against frames of a known length. Scaled time follows the time scale and
 * stops at 0, while unscaled time goes on. Probes store what deltaTime gives inside Update and
 * FixedUpdate, since the value depends on which of the two is running.
 */
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessTest.h"

namespace {

using TimeTest = test::HeadlessTest;

struct DeltaProbe : engine::Behaviour {
    float update = -1, fixed = -1;
    void Update() override { update = engine::Time::deltaTime(); }
    void FixedUpdate() override { fixed = engine::Time::deltaTime(); }
};

TEST_F(TimeTest, ScaledAndUnscaledClocks) {
    runner = engine::HeadlessRunner(0.05);
    DeltaProbe* probe = engine::GameObject::Create()->AddComponent<DeltaProbe>();
    RunFrames(2);
    EXPECT_NEAR(engine::Time::time(), 0.1, 1e-9);
    EXPECT_EQ(engine::Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(probe->update, 0.05f);
    EXPECT_FLOAT_EQ(probe->fixed, 0.02f) << "FixedUpdate reads the fixed step";

    engine::Time::SetTimeScale(0.0f);
    RunFrames(2);
    EXPECT_NEAR(engine::Time::time(), 0.1, 1e-9) << "paused";
    // Four frames of 0.05 s have passed in real time, but only the first two counted for the
    // scaled clock.
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.2, 1e-9) << "real time goes on";
    EXPECT_FLOAT_EQ(probe->update, 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.05f);

    engine::Time::SetTimeScale(-3.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "negative scales clamp to 0";
}

struct FixedClock : engine::Behaviour {
    double summed = 0.0;
    void FixedUpdate() override { summed += engine::Time::deltaTime(); }
};

TEST_F(TimeTest, FixedStepsAtAnyTimeScaleAddUpToTheScaledTime) {
    runner = engine::HeadlessRunner(0.1);
    FixedClock* clock = engine::GameObject::Create()->AddComponent<FixedClock>();
    engine::Time::SetTimeScale(0.5f);
    // Four frames of 0.1 s at half speed make 0.2 s of game time, which is ten fixed steps of 0.02
    // s.
    RunFrames(4);
    EXPECT_NEAR(engine::Time::time(), 0.2, 1e-9);
    EXPECT_NEAR(clock->summed, engine::Time::time(), 1e-5)
        << "each fixed step stands for 0.02 s of game time, so FixedUpdate reads 0.02 whatever the scale";
}

TEST_F(TimeTest, LongFramesAreClampedSoFixedStepsDoNotBurst) {
    // Calls the frame directly with 5 s, past the runner, and the clock may advance only by the
    // maximum.
    engine::Application::Frame(5.0);
    EXPECT_NEAR(engine::Time::time(), engine::Application::kMaximumDeltaTime, 1e-9);
}

TEST_F(TimeTest, TargetFrameRateIsASetting) {
    engine::Application::SetTargetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

}  // namespace
