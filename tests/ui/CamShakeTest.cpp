/*
 * Checks that a camera shake moves its camera within the given amount, ends on time and puts the
 * camera back exactly. Each test starts with a camera at a known place and one shake component
 * bound to it, triggers the shake and steps frames. The shake must also leave the game's random
 * sequence alone and remain the single instance in its scene.
 */
#include "ui/CamShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessTest.h"

namespace Corvane::Brasswing {
namespace {

using engine::Vector3;

class CamShakeTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Random::InitState(7);
        camera = engine::GameObject::Create("Camera")->transform();
        camera->SetLocalPosition(kRest);
        engine::GameObject* object = engine::GameObject::Create("Cam Shake");
        // The object stays inactive while the component is added, so camTransform is set before
        // enabling, the moment at which the resting place is recorded.
        object->SetActive(false);
        shake = object->AddComponent<CamShake>();
        shake->camTransform = camera;
        object->SetActive(true);
    }

    // No axis is zero, so a shake that returned the camera to the origin would be caught.
    static constexpr Vector3 kRest{1.0f, 2.0f, -10.0f};
    engine::Transform* camera = nullptr;
    CamShake* shake = nullptr;
};

TEST_F(CamShakeTest, AShakeDrawsNothingFromTheGamesGenerator) {
    // A shake is only seen: a seeded level must play the same with or without it.
    engine::Random::InitState(11);
    const float untouched = engine::Random::value();
    // Seeding again restarts the sequence, so the next value must equal the first one. A single
    // draw by the shake would give the second value instead.
    engine::Random::InitState(11);
    shake->ShakeTrigger(1.0f, 0.5f, 1.0f);
    RunFrames(10);
    // Proves that the shake really ran; an idle one would pass the next check for nothing.
    EXPECT_NE(camera->localPosition(), kRest);
    EXPECT_EQ(engine::Random::value(), untouched);
}

TEST_F(CamShakeTest, AShakeOfOneSecondCountedDownTwiceAsFastEndsAfterHalfASecondAtItsRecordedPlace) {
    EXPECT_EQ(shake->originalPos(), kRest) << "the place is recorded when the shake is enabled";
    // A duration of 1 counted down at rate 2 lasts half a second, about 15 frames.
    shake->ShakeTrigger(1.0f, 0.5f, 2.0f);
    RunFrames(1);
    EXPECT_NE(camera->localPosition(), kRest) << "a running shake moves the camera";

    const double started = engine::Time::time();
    // Stays negative until the shake ends, which also ends the loop; 60 frames without an end fail
    // the assertion below.
    double stoppedAt = -1.0;
    for (int frame = 0; frame < 60 && stoppedAt < 0.0; ++frame) {
        RunFrames(1);
        const Vector3 offset = camera->localPosition() - kRest;
        EXPECT_LE(offset.magnitude(), 0.5f + 1e-5f) << "never further than the amount";
        if (!shake->canShake()) stoppedAt = engine::Time::time();
    }
    ASSERT_GE(stoppedAt, 0.0) << "the shake never ended";
    // One frame ran before the clock was read, so about 0.467 seconds remain. Two frames of
    // tolerance accept roughly 0.400 to 0.533.
    EXPECT_NEAR(stoppedAt - started, 0.5 - 1.0 / 30.0, 2.0 / 30.0) << "about half a second in all";
    EXPECT_EQ(camera->localPosition(), kRest) << "exactly back where it was";
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.0f);
}

TEST_F(CamShakeTest, StoppingByHandPutsTheCameraBackAtOnce) {
    shake->ShakeTrigger(5.0f, 1.0f, 1.0f);
    RunFrames(3);
    // No frame runs between this call and the check, so the call itself has to restore the
    // position.
    shake->ShakeTrigger(false);
    EXPECT_EQ(camera->localPosition(), kRest);
    RunFrames(3);
    EXPECT_EQ(camera->localPosition(), kRest) << "a stopped shake stays still";
}

TEST_F(CamShakeTest, TheShakeLivesWithItsSceneAndASecondOneGoes) {
    EXPECT_EQ(CamShake::Ins(), shake);
    engine::GameObject* second = engine::GameObject::Create("Second Shake");
    second->AddComponent<CamShake>();
    RunFrames(1);
    EXPECT_EQ(CamShake::Ins(), shake);
    EXPECT_EQ(engine::GameObject::Find("Second Shake"), nullptr) << "a second shake destroys itself";
}

}  // namespace
}  // namespace Corvane::Brasswing
