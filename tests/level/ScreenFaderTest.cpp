/*
 * Steps a ScreenFader through scene switches and plain fades and checks the cover, the pointer
 * block and the number of loads. A switch covers the screen, loads the scene, then uncovers; the
 * tests run the clock to moments between these stages and look at the state there. Scene builders
 * merely count their runs, so a dropped or doubled request shows up as a number. Simulated presses
 * tell whether input still reaches the scene.
 */
#include "level/ScreenFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorControllers.h"
#include "framework/Helper.h"
#include "tests/support/HeadlessTest.h"

#include <string>

namespace Corvane::Brasswing {
namespace {

class ScreenFaderTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::SceneManager::RegisterScene("Menu", [this] { ++menuBuilds; });
        engine::SceneManager::RegisterScene("Gameplay", [this] { ++gameplayBuilds; });
    }

    ScreenFader* MakeFader(bool withAnimator) {
        engine::GameObject* object = engine::GameObject::Create("Screen Fader");
        if (withAnimator) {
            engine::AnimatorControllers::LoadFolder(std::string(BRASSWING_ASSETS_DIR) + "/animators");
            object->AddComponent<engine::Animator>(engine::AnimatorControllers::Get("ScreenFader"));
        }
        return object->AddComponent<ScreenFader>();
    }

    // Starts a fresh input frame, presses at a fixed point and reads the button within that frame.
    // The release afterwards leaves the pointer up, so the next call again begins with a new
    // press.
    static bool PressGetsThrough() {
        engine::Input::State().BeginFrame();
        engine::Input::State().PointerDown({10.0f, 10.0f});
        const bool through = engine::Input::GetMouseButtonDown(0);
        engine::Input::State().PointerUp({10.0f, 10.0f});
        return through;
    }

    int menuBuilds = 0;
    int gameplayBuilds = 0;
};

TEST_F(ScreenFaderTest, ASwitchCoversTheScreenLoadsAndUncoversItBlockingThePointerMeanwhile) {
    ScreenFader* fader = MakeFader(false);
    EXPECT_TRUE(PressGetsThrough()) << "no fade, no block";
    fader->GotoScene("Gameplay");
    EXPECT_TRUE(fader->isLoading());
    EXPECT_TRUE(fader->coverEnabled());
    EXPECT_FALSE(PressGetsThrough()) << "a press while covering never reaches the scene";

    // Covering takes 0.37 s: at 0.3 s the load has not happened, at 0.4 s it has. Another 0.4 s
    // takes the test to 0.8 s, by when the uncovering is over too.
    RunSeconds(0.3);
    EXPECT_EQ(gameplayBuilds, 0) << "the load waits for the screen to be covered";
    EXPECT_GT(fader->coverAlpha(), 0.5f);
    RunSeconds(0.1);
    EXPECT_EQ(gameplayBuilds, 1) << "covered after 0.37 s, then loaded";
    EXPECT_FALSE(fader->isLoading()) << "the finished load ends the request";
    EXPECT_TRUE(fader->coverEnabled()) << "still uncovering";
    EXPECT_FALSE(PressGetsThrough()) << "a press while uncovering is held back too";

    RunSeconds(0.4);
    EXPECT_FALSE(fader->coverEnabled());
    EXPECT_FLOAT_EQ(fader->coverAlpha(), 0.0f);
    EXPECT_TRUE(PressGetsThrough()) << "the pointer is free again";
}

TEST_F(ScreenFaderTest, RequestsDuringASwitchAreDroppedSoTwoQuickTapsLoadOnce) {
    ScreenFader* fader = MakeFader(false);
    fader->GotoScene("Gameplay");
    // One frame puts the first switch under way before the rival requests arrive.
    RunFrames(1);
    fader->GotoScene("Gameplay");
    fader->GotoScene("Menu");
    RunSeconds(2.0);
    EXPECT_EQ(gameplayBuilds, 1);
    EXPECT_EQ(menuBuilds, 0);

    Helper::LoadScene("Menu", true);
    RunSeconds(2.0);
    EXPECT_EQ(menuBuilds, 1) << "after the switch the next request goes through";
}

TEST_F(ScreenFaderTest, ASwitchMadeWhileTheGameIsPausedStillEnds) {
    ScreenFader* fader = MakeFader(false);
    // With a scale of 0 scaled time stands still, so the switch can end only if it runs on
    // unscaled time.
    engine::Time::SetTimeScale(0.0f);
    fader->GotoScene("Menu");
    RunSeconds(2.0);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_FALSE(fader->coverEnabled()) << "and leaves the pointer free";
    // The scale is shared engine state, so it is put back for code that runs later.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScreenFaderTest, TheAnimatorFollowsTheFadeAndTheFaderSurvivesTheLoads) {
    ScreenFader* fader = MakeFader(true);
    auto* animator = fader->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    fader->GotoScene("Menu");
    // The animator reaches its covered state within 0.2 s, sooner than the 0.37 s of a fader
    // without one.
    RunSeconds(0.2);
    EXPECT_TRUE(animator->IsCurrentState(ScreenFader::kCoveredState, 0));
    RunSeconds(0.3);
    EXPECT_TRUE(animator->IsCurrentState("ScreenFader_In", 0)) << "the finished load uncovers";
    RunSeconds(1.0);
    EXPECT_TRUE(animator->IsCurrentState("ScreenFader_Idle", 0));
    EXPECT_EQ(ScreenFader::Ins(), fader);
    EXPECT_EQ(IScreenFader::Current(), fader);
}

TEST_F(ScreenFaderTest, FadesRunTheirCallbacksOnceTheyAreDone) {
    ScreenFader* fader = MakeFader(false);
    int covered = 0;
    int cleared = 0;
    fader->FadeOut([&] { ++covered; });
    RunSeconds(0.3);
    EXPECT_EQ(covered, 0);
    RunSeconds(0.1);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(fader->coverEnabled()) << "a fade-out stays covered";
    // Both calls come in the same frame: the later one decides the cover, yet the earlier one's
    // callback is not lost.
    fader->FadeIn([&] { ++cleared; });
    fader->FadeOut(nullptr);
    RunSeconds(0.5);
    EXPECT_EQ(cleared, 1) << "the fade-in's callback still runs";
    EXPECT_TRUE(fader->coverEnabled()) << "but the later fade-out keeps the cover";
    // Three requests in one frame end as the last one asks, uncovered.
    fader->FadeIn(nullptr);
    fader->FadeOut(nullptr);
    fader->FadeIn(nullptr);
    RunSeconds(0.5);
    EXPECT_FALSE(fader->coverEnabled());
}

TEST_F(ScreenFaderTest, AFaderSwitchedOffMidSwitchTakesTheNextRequest) {
    ScreenFader* fader = MakeFader(false);
    fader->GotoScene("Menu");
    RunSeconds(0.1);
    // At 0.1 s the cover is still closing and Menu has not loaded; switching the object off
    // abandons that request for good.
    fader->gameObject()->SetActive(false);
    EXPECT_TRUE(PressGetsThrough()) << "a fader switched off blocks nothing";
    fader->gameObject()->SetActive(true);
    fader->GotoScene("Gameplay");
    RunSeconds(1.0);
    EXPECT_EQ(gameplayBuilds, 1) << "the abandoned switch does not swallow the next one";
    EXPECT_EQ(menuBuilds, 0);
}

TEST_F(ScreenFaderTest, AFaderThatGoesAwayLeavesThePointerFree) {
    ScreenFader* fader = MakeFader(false);
    fader->FadeOut(nullptr);
    engine::Object::Destroy(fader->gameObject());
    // Gives the destruction a frame to take effect before the press is tried.
    RunFrames(1);
    EXPECT_TRUE(PressGetsThrough());
}

}  // namespace
}  // namespace Corvane::Brasswing
