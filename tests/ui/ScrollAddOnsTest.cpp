// The interface add-ons of the game's lists and screens: scrolling by held buttons, the
// list held at its start, the safe area and the still animations.
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/platform/PlatformServices.h"
#include "tests/engine/ui/UiTestScene.h"
#include "ui/SafeAreaFitter.h"
#include "ui/ScrollButton.h"
#include "ui/ScrollViewWithButton.h"
#include "ui/ScrollView_Fix.h"
#include "ui/TweenUltis.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using engine::RectTransform;

// Builds on the interface test scene, which supplies the canvas, the list and the scripted
// pointer. The add-ons are put on live objects and driven frame by frame, so a scripted press
// takes effect in the frames run after it, not at the call.
class ScrollAddOnsTest : public test::UiTestScene {
protected:
    // The rect is a corner and a size, so {{400, 300}, {100, 100}} has its centre at {450, 350},
    // the point where the test presses the down button.
    ScrollButton* MakeHoldButton(const std::string& name, engine::UiRect rect) {
        return Box(name, Root(canvas), rect)->gameObject()->AddComponent<ScrollButton>();
    }
};

TEST_F(ScrollAddOnsTest, HoldingTheDownAndUpButtonsScrollsUntilTheListsEnds) {
    engine::ScrollRect* scroll = MakeList();
    scroll->SetHorizontal(false);
    auto* scroller = scroll->gameObject()->AddComponent<ScrollViewWithButton>();
    ScrollButton* up = MakeHoldButton("up", {{400, 500}, {100, 100}});
    ScrollButton* down = MakeHoldButton("down", {{400, 300}, {100, 100}});
    // Buttons and speed are given before the first frame runs, so the scroller has them from its
    // first update.
    scroller->m_upBtn = up;
    scroller->m_downBtn = down;
    scroller->m_scrollSpeed = 0.1f;
    RunFrames(1);
    // The normalized position runs from 1 at the top to 0 at the bottom, so scrolling down lowers
    // it.
    const float top = scroll->verticalNormalizedPosition();
    ASSERT_NEAR(top, 1.0f, 1e-4f) << "the list starts at its top";

    script->Press(NextFrame(), {450, 350});
    RunFrames(3);
    EXPECT_TRUE(down->IsPointerDown());
    EXPECT_LT(scroll->verticalNormalizedPosition(), top - 0.15f) << "held down, the list goes down";
    // The button is still held while these frames run, so the list must stop at 0 under a
    // continued press and not because of a release.
    RunFrames(20);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f) << "and stops at its bottom";
    script->Release(NextFrame(), {450, 350});
    RunFrames(1);
    EXPECT_FALSE(down->IsPointerDown());

    // The list is at its bottom by now, so the way up starts from 0.
    script->Press(NextFrame(), {450, 550});
    RunFrames(3);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.15f) << "held up, the list goes up";
    RunFrames(20);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "and stops at its top";
}

TEST_F(ScrollAddOnsTest, AListOpenedInADialogIsHeldAtItsStartForAQuarterSecond) {
    engine::ScrollRect* scroll = MakeList();
    RunFrames(1);
    // Moved to the bottom first, so that finding the list at its start shows that the add-on put
    // it there.
    scroll->SetVerticalNormalizedPosition(0.0f);
    auto* fix = scroll->gameObject()->AddComponent<ScrollView_Fix>();
    RunFrames(1);
    // The hold leaves y at 1, not 0, and the comparison is exact.
    EXPECT_EQ(listContent->anchoredPosition(), (engine::Vector2{0.0f, 1.0f})) << "held at the start";
    RunFrames(12);
    EXPECT_LE(fix->waitingTime(), 0.0f) << "the hold ends after a quarter second";
    // The same move as before the hold. Now it must survive a frame, as an add-on still holding
    // would put the list back at its start.
    scroll->SetVerticalNormalizedPosition(0.0f);
    RunFrames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f) << "after it the list scrolls freely";
}

TEST_F(ScrollAddOnsTest, TheSafeAreaBecomesTheAnchors) {
    engine::DeviceFacts device;
    device.screenWidth = 1000;
    device.screenHeight = 2000;
    // Given as x, y, width and height in pixels. The lower anchors are 50 / 1000 and 100 / 2000,
    // both 0.05; the upper ones are (50 + 900) / 1000 = 0.95 and (100 + 1700) / 2000 = 0.9.
    device.safeArea = {50, 100, 900, 1700};
    engine::PlatformServices services(device);
    services.MakeCurrent();
    RectTransform* panel = Element("panel", Root(canvas), {{0, 0}, {10, 10}});
    // No frame is run before the check, so the anchors must be set by the time AddComponent
    // returns.
    panel->gameObject()->AddComponent<SafeAreaFitter>();
    EXPECT_EQ(panel->anchorMin(), (engine::Vector2{0.05f, 0.05f}));
    EXPECT_EQ(panel->anchorMax(), (engine::Vector2{0.95f, 0.9f}));

    // A default device gives no screen size to divide by, so the fitter must not touch the
    // anchors.
    services.SetDevice({});
    RectTransform* other = Element("other", Root(canvas), {{0, 0}, {10, 10}});
    other->gameObject()->AddComponent<SafeAreaFitter>();
    EXPECT_EQ(other->anchorMin(), (engine::Vector2{0.0f, 0.0f})) << "a screen with no size leaves them as authored";
}

TEST_F(ScrollAddOnsTest, TheAnimationsChangeNothingAndCallNoCallback) {
    RectTransform* panel = Element("panel", Root(canvas), {{10, 20}, {100, 50}});
    auto* image = panel->gameObject()->AddComponent<engine::Image>();
    image->SetFillAmount(0.5f);
    int called = 0;
    // One counter serves all the callbacks, so a call from whichever animation fails the check at
    // the end.
    const auto count = [&called] { ++called; };
    // The targets differ from the starting values, position {300, 300} against {10, 20}, scale 2
    // against 1 and fill 1 against 0.5, so a movement would show.
    TweenUltis::LineMoveInOut(panel, {300, 300}, 0.2f, false, count, count);
    TweenUltis::ScaleAnim(panel->transform(), {1, 1, 1}, {2, 2, 2}, 0.2f, count, false);
    TweenUltis::FillAmountAnim(image, 1.0f, 0.2f, count);
    TweenUltis::RotScale(panel->transform(), {2, 2, 2}, 90.0f, 0.2f, false, count);
    TweenUltis::FxMergeTwo({0, 0, 0}, panel->transform(), nullptr, 0.2f, count);
    // A null panel must be accepted, and must not count as a finished move that calls back.
    TweenUltis::LineMoveInOut(nullptr, {0, 0}, 0.2f, false, count, count);
    RunFrames(10);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(panel->anchoredPosition(), (engine::Vector2{10, 20}));
    EXPECT_EQ(panel->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

TEST_F(ScrollAddOnsTest, TheBlinkLoopWaitsOutEachBlinkUntilItsOwnerStops) {
    RectTransform* panel = Element("panel", Root(canvas), {{0, 0}, {10, 10}});
    // Serves only as a component to own the coroutine; nothing presses it.
    auto* owner = panel->gameObject()->AddComponent<ScrollButton>();
    const engine::RoutineHandle blink =
        owner->StartCoroutine(TweenUltis::ScaleBlinkLoop(panel->transform(), {1, 1, 1}, {2, 2, 2}, 0.1f, 0.3f, false));
    RunFrames(60);
    EXPECT_TRUE(engine::RoutineScheduler::Get().IsRunning(blink)) << "it never ends by itself";
    EXPECT_EQ(panel->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    // Stopping goes through the owner, not the handle; the handle is only used to ask whether the
    // loop still runs.
    owner->StopAllCoroutines();
    EXPECT_FALSE(engine::RoutineScheduler::Get().IsRunning(blink));
}

}  // namespace
}  // namespace Corvane::Brasswing
