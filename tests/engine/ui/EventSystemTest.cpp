/*
 * Plays scripted pointer and key input through the event system and checks which element receives
 * it. The tests cover stacking order, clicks against drags, disabled controls, hover, and whether
 * a press belongs to the interface or the world behind it. A typical test places elements in the
 * shared scene, queues input for coming frames and runs those frames; it then reads click
 * counters, tints or journals. Two small behaviours record what the counters cannot show: one
 * notes enter and exit calls, the other asks the event system its questions from inside an Update.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector2;

class EventSystemTest : public test::UiTestScene {};

// Both buttons cover the same area, so only the order of their canvases can decide. The upper
// canvas gets its button first, which rules out that the button made last simply wins.
TEST_F(EventSystemTest, TheTopElementTakesTheClick) {
    struct Case {
        const char* what;
        int lowerOrder;
        int upperOrder;
    };
    // The "upper" button is always the one expected to win.
    const Case cases[] = {{"higher sorting order wins", 0, 5}, {"equal order: the later canvas wins", 3, 3}};
    for (const Case& c : cases) {
        int lowerClicks = 0;
        int upperClicks = 0;
        engine::Canvas* lower = MakeCanvas("lower", c.lowerOrder);
        engine::Canvas* upper = MakeCanvas("upper", c.upperOrder);
        MakeButton("a", Root(upper), {{100, 100}, {200, 200}}, &upperClicks);
        MakeButton("b", Root(lower), {{100, 100}, {200, 200}}, &lowerClicks);
        Tap({150, 150});
        EXPECT_EQ(upperClicks, 1) << c.what;
        EXPECT_EQ(lowerClicks, 0) << c.what;
        // Both canvases are switched off before the next round. Otherwise the order-5 canvas would
        // lie above the order-3 pair, and its button would take the tap and count into a variable
        // that ended with its round.
        lower->gameObject()->SetActive(false);
        upper->gameObject()->SetActive(false);
    }
}

// The first button spans 100 to 300 on both axes, the second 150 to 350. The child is placed
// relative to the second, so it spans 150 to 170.
TEST_F(EventSystemTest, LaterSiblingsAndChildrenLieOnTop) {
    int first = 0;
    int second = 0;
    int child = 0;
    MakeButton("first", Root(canvas), {{100, 100}, {200, 200}}, &first);
    engine::Button* over = MakeButton("second", Root(canvas), {{150, 150}, {200, 200}}, &second);
    MakeButton("child", over->gameObject()->GetComponent<engine::RectTransform>(), {{0, 0}, {20, 20}}, &child);
    // Each tap has one more candidate to choose from than a plain hit needs: (120, 120) lies on
    // the first button alone, (200, 200) on both siblings, and (155, 155) on all three. One click
    // per counter means each tap found just the topmost element.
    Tap({120, 120});
    Tap({200, 200});
    Tap({155, 155});
    EXPECT_EQ(first, 1) << "only the first sibling covers (120, 120)";
    EXPECT_EQ(second, 1) << "the later sibling covers the overlap";
    EXPECT_EQ(child, 1) << "a child lies over its parent";
}

// The cover fills the 540 x 960 screen on a canvas of order 10. Both taps are at the same spot, so
// the group's flag is the only difference between them. The first tap also shows that a fresh
// group blocks raycasts.
TEST_F(EventSystemTest, GroupsThatDoNotBlockRaycastsLetPressesThrough) {
    int below = 0;
    int above = 0;
    MakeButton("below", Root(canvas), {{100, 100}, {200, 200}}, &below);
    engine::Canvas* overlay = MakeCanvas("overlay", 10);
    engine::Button* cover = MakeButton("cover", Root(overlay), {{0, 0}, {540, 960}}, &above);
    auto* group = cover->gameObject()->AddComponent<engine::CanvasGroup>();
    Tap({150, 150});
    group->SetBlocksRaycasts(false);
    Tap({150, 150});
    EXPECT_EQ(above, 1) << "the cover took the first press";
    EXPECT_EQ(below, 1) << "the second press went through the cover";
}

// Three gestures begin with the same press on a, and only the one released on a counts. The
// counters run on through the test, so the last check expects 1 again and not 0.
TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameElement) {
    int a = 0;
    int b = 0;
    MakeButton("a", Root(canvas), {{0, 0}, {100, 100}}, &a);
    MakeButton("b", Root(canvas), {{200, 0}, {100, 100}}, &b);
    // The release is queued two frames after the press; four frames are run so that both are
    // handled before the counters are read.
    script->Press(NextFrame(), {50, 50}).Release(NextFrame() + 2, {250, 50});
    RunFrames(4);
    EXPECT_EQ(a + b, 0) << "pressed on a, released on b: nobody clicked";

    script->Press(NextFrame(), {50, 50}).Move(NextFrame() + 1, {52, 51}).Release(NextFrame() + 2, {52, 51});
    RunFrames(4);
    EXPECT_EQ(a, 1) << "a small wobble on the same button still clicks";

    // No release is queued here: the window loses focus one frame after the press, and that must
    // drop the press without a click.
    script->Press(NextFrame(), {50, 50}).LoseFocus(NextFrame() + 1);
    RunFrames(3);
    EXPECT_EQ(a, 1) << "a press the window lost clicks nothing";
}

// The row is a button that also lies in a scroll view, so press and release both land on something
// clickable. Once the movement counts as a drag, the scroll view takes it and the click is
// dropped.
TEST_F(EventSystemTest, DraggingAListRowScrollsInsteadOfClicking) {
    engine::RectTransform* view = Element("view", Root(canvas), {{0, 0}, {300, 300}});
    view->gameObject()->AddComponent<engine::Image>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // The content is 600 high in a view of 300 and starts at -300, so its top meets the view's top
    // at 300. The row, 300 up in the content, fills the whole view.
    engine::RectTransform* content = Element("content", view, {{0, -300}, {300, 600}});
    scroll->SetContent(content);
    int clicks = 0;
    MakeButton("row", content, {{0, 300}, {300, 300}}, &clicks);
    Drag({150, 150}, {150, 250}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->rect().min.y, -300.0f) << "the content moved up with the drag";
}

// A control can be switched off by its own flag or by a group above it. The test tries one at a
// time, turning the button's flag back on before the group's goes off, so each tap is stopped by
// one cause only.
TEST_F(EventSystemTest, ControlsThatAreOffTakeNoClicks) {
    int clicks = 0;
    engine::Button* button = MakeButton("b", Root(canvas), {{0, 0}, {100, 100}}, &clicks);
    button->SetInteractable(false);
    Tap({50, 50});
    button->SetInteractable(true);
    auto* group = Root(canvas)->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentState(), engine::Selectable::State::Disabled);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().disabled) << "a disabled button shows its tint";
    // The final tap works again, which shows that the earlier ones were stopped by the flags and
    // not by a badly placed button.
    group->SetInteractable(true);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

// Follows the tint frame by frame. The tint is compared exactly in the same frame as its cause, so
// a gradual fade between colours would fail here.
TEST_F(EventSystemTest, ButtonsTintForHoverAndPress) {
    int clicks = 0;
    engine::Button* button = MakeButton("b", Root(canvas), {{0, 0}, {100, 100}}, &clicks);
    const engine::Selectable::ColorBlock& colors = button->colors();
    // With N as the next frame, the pointer arrives in N, presses in N + 1 and releases in N + 3.
    // The runs of 1, 1 and 2 frames below stop right after each of these.
    script->Move(NextFrame(), {50, 50}).Press(NextFrame() + 1, {50, 50}).Release(NextFrame() + 3, {50, 50});
    RunFrames(1);
    EXPECT_EQ(button->targetGraphic()->tint(), colors.highlighted) << "under the pointer";
    RunFrames(1);
    EXPECT_EQ(button->targetGraphic()->tint(), colors.pressed) << "held down";
    RunFrames(2);
    EXPECT_EQ(button->targetGraphic()->tint(), colors.highlighted) << "released, still under the pointer";
    script->Move(NextFrame(), {300, 300});
    RunFrames(1);
    EXPECT_EQ(button->targetGraphic()->tint(), colors.normal) << "the pointer left";
}

// Notes what the pointer does to it.
class HoverRecorder : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    explicit HoverRecorder(std::vector<std::string>* journal) : m_journal(journal) {}
    void OnPointerEnter(const engine::PointerEventData&) override { m_journal->push_back("enter " + name()); }
    void OnPointerExit(const engine::PointerEventData&) override { m_journal->push_back("exit " + name()); }

private:
    // Borrowed from the test. All recorders write to the same journal, which keeps the order of
    // calls across different elements.
    std::vector<std::string>* m_journal;
};

// The pointer goes from a to its child and back, then to b, then to empty space. Coming back from
// the child adds no second "enter a", because a was never left; on the way to b, a is left before
// b is entered.
TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossElements) {
    std::vector<std::string> journal;
    engine::Image* a = Box("a", Root(canvas), {{0, 0}, {100, 100}});
    engine::Image* inner = Box("inner", a->rectTransform(), {{10, 10}, {20, 20}});
    engine::Image* b = Box("b", Root(canvas), {{200, 0}, {100, 100}});
    for (engine::Image* image : {a, inner, b}) image->gameObject()->AddComponent<HoverRecorder>(&journal);
    script->Move(NextFrame(), {50, 50})
        .Move(NextFrame() + 1, {15, 15})
        .Move(NextFrame() + 2, {50, 50})
        .Move(NextFrame() + 3, {250, 50})
        .Move(NextFrame() + 4, {400, 400});
    RunFrames(6);
    const std::vector<std::string> expected{"enter a", "enter inner", "exit inner", "exit a", "enter b", "exit b"};
    EXPECT_EQ(journal, expected) << "moving onto a child does not leave its parent";
}

// Asks, in its Update, what a board would ask before taking a press into the world.
class WorldPressProbe : public engine::Behaviour {
public:
    // Counts a press as the world's only when the event system has not claimed it. The hover
    // answer is overwritten every frame, so it holds what was true in the latest one.
    void Update() override {
        if (engine::Input::GetMouseButtonDown(0)) {
            ++presses;
            if (!engine::EventSystem::PointerPressConsumed()) ++worldPresses;
        }
        if (engine::Input::GetMouseButtonUp(0) && engine::EventSystem::PointerPressConsumed()) ++consumedReleases;
        overUi = engine::EventSystem::IsPointerOverUI();
    }
    int presses = 0;
    int worldPresses = 0;
    int consumedReleases = 0;
    bool overUi = false;
};

TEST_F(EventSystemTest, APressOnTheInterfaceNeverReachesTheWorld) {
    // The probe runs before the event system in each frame, as a board created first would.
    events->gameObject()->SetActive(false);
    // The fixture's event system is switched off and a new one is created after the probe. The
    // probe then asks its questions before that system has had its own update in the frame, and
    // the answers must already be right.
    auto* probe = engine::GameObject::Create("board")->AddComponent<WorldPressProbe>();
    engine::GameObject::Create("EventSystem2")->AddComponent<engine::EventSystem>();
    int clicks = 0;
    MakeButton("button", Root(canvas), {{0, 0}, {100, 100}}, &clicks);

    Tap({50, 50});
    EXPECT_EQ(probe->worldPresses, 0) << "the press landed on the button";
    EXPECT_EQ(probe->consumedReleases, 1) << "its release is the interface's too";
    EXPECT_EQ(clicks, 1);
    // The point (300, 300) lies outside the 100 x 100 button, so this press is the only one of the
    // two that may count for the world.
    Tap({300, 300});
    EXPECT_EQ(probe->presses, 2);
    EXPECT_EQ(probe->worldPresses, 1) << "a press beside the interface goes to the world";
    EXPECT_FALSE(probe->overUi);
    script->Move(NextFrame(), {50, 50});
    RunFrames(1);
    EXPECT_TRUE(probe->overUi);
}

// Three frames run after a single key press, so a count of 1 also shows that the key is not
// reported again in later frames.
TEST_F(EventSystemTest, EscapeIsReportedToBackKeyListeners) {
    int backs = 0;
    events->onBackKey.AddListener([&backs] { ++backs; });
    script->Key(NextFrame(), engine::KeyCode::Escape);
    RunFrames(3);
    EXPECT_EQ(backs, 1);
}

// The button covers the whole screen and the press lands on it, so only the missing event system
// can make both answers false. The questions are static and can be asked without one.
TEST_F(EventSystemTest, NoEventSystemMeansNothingIsOverTheInterface) {
    MakeButton("b", Root(canvas), {{0, 0}, {540, 960}}, nullptr);
    events->gameObject()->SetActive(false);
    script->Press(NextFrame(), {10, 10});
    RunFrames(1);
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI());
    EXPECT_FALSE(engine::EventSystem::PointerPressConsumed());
}

}  // namespace
