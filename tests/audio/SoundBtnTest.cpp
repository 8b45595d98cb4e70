/*
 * Checks that a SoundBtn plays the click clip for each press of the button on its own object, and
 * nothing when the button or the clip is missing. Each test runs a frame between adding the
 * components and pressing.
 */
#include "audio/SoundBtn.h"

#include "engine/core/Event.h"
#include "tests/audio/AudioTestKit.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using Corvane::Brasswing::SoundBtn;

// Stands in for the toolkit's push button: a component with a click event.
class PushButton : public engine::Behaviour {
public:
    engine::Event<> onClick;
};

TEST_F(AudioTest, ASoundButtonClicksOnEveryPressOfItsOwnButton) {
    engine::GameObject* object = engine::GameObject::Create("Play Button");
    auto* button = object->AddComponent<PushButton>();
    object->AddComponent<SoundBtn<PushButton>>();
    RunFrames(1);
    button->onClick.Invoke();
    button->onClick.Invoke();
    const auto shots = Records(engine::NullAudioBackend::Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "btnClick");
    EXPECT_EQ(shots[0].source, "Sound Effects");
}

TEST_F(AudioTest, ASoundButtonWithoutAButtonOrClickSoundIsSilent) {
    engine::GameObject::Create("Bare")->AddComponent<SoundBtn<PushButton>>();
    engine::GameObject* object = engine::GameObject::Create("Quiet Button");
    auto* button = object->AddComponent<PushButton>();
    object->AddComponent<SoundBtn<PushButton>>();
    // The controller shares this table through its pointer, so clearing the clip here takes it
    // from the controller too.
    table->btnClick = nullptr;
    RunFrames(1);
    button->onClick.Invoke();
    // Covers both objects: the bare one during the frame and the quiet one on its press.
    EXPECT_TRUE(backend.records().empty());
}

}  // namespace
}  // namespace test
