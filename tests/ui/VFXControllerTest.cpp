/*
 * Checks what an effect object sets off when it is shown: one clip sent to the installed sound
 * player and a shake handed to the camera's CamShake. Both happen when a frame runs after the
 * object becomes active, not at the moment of activation, so each test creates its objects first,
 * runs a frame and then reads the recorder or the shake.
 */
#include "ui/VFXController.h"

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"
#include "ui/CamShake.h"
#include "ui/EffectSounds.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

class RecordingSounds : public IEffectSounds {
public:
    // The name is copied into a string because the view need not outlive the call.
    void PlayOneShot(std::string_view clipName) override { played.emplace_back(clipName); }
    std::vector<std::string> played;
};

class VFXControllerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        EffectSounds::Install(&sounds);
    }
    void TearDown() override {
        // The player is taken out before the scene goes down, so nothing keeps a pointer to this
        // fixture's recorder.
        EffectSounds::Install(nullptr);
        HeadlessTest::TearDown();
    }

    static VFXController* MakeEffect(std::vector<std::string> clips, VFXController::Shake shake) {
        return engine::GameObject::Create("Effect")->AddComponent<VFXController>(std::move(clips), shake);
    }

    static CamShake* MakeShake() {
        engine::GameObject* object = engine::GameObject::Create("Cam Shake");
        // The component is added while its object is inactive, so camTransform is set by the time
        // activation wakes it.
        object->SetActive(false);
        auto* shake = object->AddComponent<CamShake>();
        shake->camTransform = engine::GameObject::Create("Camera")->transform();
        object->SetActive(true);
        return shake;
    }

    RecordingSounds sounds;
};

TEST_F(VFXControllerTest, EachShowingPlaysOneOfItsClips) {
    VFXController* effect = MakeEffect({"boom_a", "boom_b"}, {});
    RunFrames(1);
    // Switching off and on stands for an effect that is put away and taken again, which counts as
    // a second showing.
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
    RunFrames(1);
    ASSERT_EQ(sounds.played.size(), 2u) << "once when created, once when taken again";
    for (const std::string& clip : sounds.played) EXPECT_TRUE(clip == "boom_a" || clip == "boom_b") << clip;

    MakeEffect({}, {});
    RunFrames(1);
    EXPECT_EQ(sounds.played.size(), 2u) << "an effect without clips is silent";
}

TEST_F(VFXControllerTest, ACopyMadeAheadAndPutAwayAtOnceStaysSilentAndStill) {
    CamShake* shake = MakeShake();
    VFXController* effect = MakeEffect({"boom"}, {true, 0.4f, 0.2f, 3.0f});
    // Put away before any frame has run, so the pending sound and shake must be dropped rather
    // than played late.
    effect->gameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_FALSE(shake->canShake());
}

TEST_F(VFXControllerTest, TheShakeTakesFrequencyAsAmountAndAmplitudeAsDecreaseFactor) {
    CamShake* shake = MakeShake();
    // The values are the switch, duration, frequency and amplitude in that order, so 0.2 must
    // arrive as shakeAmount and 3 as decreaseFactor.
    MakeEffect({}, {true, 0.4f, 0.2f, 3.0f});
    RunFrames(1);
    EXPECT_TRUE(shake->canShake());
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.4f);
    EXPECT_FLOAT_EQ(shake->shakeAmount, 0.2f);
    EXPECT_FLOAT_EQ(shake->decreaseFactor, 3.0f);
}

TEST_F(VFXControllerTest, NoShakeIsAskedForOrNoneExists) {
    CamShake* shake = MakeShake();
    MakeEffect({}, {false, 0.4f, 0.2f, 3.0f});
    RunFrames(1);
    EXPECT_FALSE(shake->canShake()) << "an effect that does not shake leaves the camera alone";
    engine::Object::Destroy(shake->gameObject());
    // Destroying takes effect with the frame, so this one lets the shake go before the next effect
    // looks for it.
    RunFrames(1);
    EffectSounds::Install(nullptr);
    MakeEffect({"boom"}, {true, 0.4f, 0.2f, 3.0f});
    RunFrames(1);
    // With the recorder taken out the list stays empty. Getting through the frame with neither
    // partner present is the real point.
    EXPECT_TRUE(sounds.played.empty()) << "without a shake or a player the effect still shows";
}

}  // namespace
}  // namespace Corvane::Brasswing
