/*
 * Sends scripted keys and taps through the event system and checks who takes each one: a dialog,
 * the menu, a button beneath or the world. The rule throughout is that one press has one effect,
 * whatever else could have heard it. At least one frame runs between opening a dialog and sending
 * it input. Since behaviours update in creation order, the order in which a test creates its
 * objects decides who sees a press first.
 */
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "level/FirstSceneController.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/OpenDialogBtn.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using test_kit::DialogTestScene;

// Stands for the board: counts the presses the world takes, as the board asks for them.
class WorldPressProbe final : public engine::Behaviour {
public:
    // The event system must have handled the frame's press before this asks whether it was
    // consumed. The probe is created after the fixture's event system and so updates after it.
    void Update() override {
        if (engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::PointerPressConsumed()) ++presses;
    }
    int presses = 0;
};

class DialogInputTest : public DialogTestScene {
protected:
    // The key is scripted for the coming frame, so the first frame delivers it. The second leaves
    // room for a repeated effect of the same press to show.
    void PressEscape() {
        script->Key(NextFrame(), engine::KeyCode::Escape);
        RunFrames(2);
    }
};

TEST_F(DialogInputTest, EscapeClosesTheCurrentDialogOnlyWhenItAllowsIt) {
    for (const bool enableEscape : {true, false}) {
        SCOPED_TRACE(enableEscape);
        Dialog* dialog = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
        // Set on the instance after opening, so the result does not depend on what the template
        // says.
        dialog->enableEscape = enableEscape;
        const engine::Ref<Dialog> handle = dialog;
        RunFrames(1);
        PressEscape();
        // A closed dialog is gone by the end of its frame.
        EXPECT_EQ(!handle, enableEscape);
        EXPECT_EQ(manager->IsShowing(), !enableEscape);
        // When Escape was not allowed the dialog is still open and is closed here; in the other
        // pass there is no current dialog left to close.
        manager->CloseCurrent();
        RunFrames(1);
    }
}

TEST_F(DialogInputTest, OneEscapeClosesOneDialogEvenWithTwoShowing) {
    Dialog* under = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    // OVER_CURRENT keeps the lower dialog showing, so both could answer the key, yet only the top
    // one may close.
    const engine::Ref<Dialog> over = Open(DialogType::Message, ShowType::OVER_CURRENT);
    RunFrames(1);
    PressEscape();
    EXPECT_FALSE(over);
    EXPECT_TRUE(under->IsShowing());
    EXPECT_EQ(manager->current(), under);
}

// The menu's back key: with no dialog it asks to quit; one press does one thing, whichever
// of the menu and the dialog manager hears it first.
TEST_F(DialogInputTest, EscapeInTheMenuOpensTheQuitDialogAndOnePressDoesOneThing) {
    for (const bool menuFirst : {true, false}) {
        SCOPED_TRACE(menuFirst ? "the menu hears the key first" : "the dialog manager hears it first");
        engine::GameObject* menu = engine::GameObject::Create("First Scene Controller");
        menu->AddComponent<FirstSceneController>();
        // Behaviours run in creation order: an event system made after the menu reports the
        // key after the menu has read it.
        engine::GameObject* laterEvents = nullptr;
        if (menuFirst) {
            // The fixture's event system is older than the menu and would report the key first.
            // Switching it off leaves only the later one to do so.
            events->gameObject()->SetActive(false);
            laterEvents = engine::GameObject::Create("Later Event System");
            laterEvents->AddComponent<engine::EventSystem>();
        }
        RunFrames(1);
        PressEscape();
        ASSERT_TRUE(manager->IsShowing(DialogType::QuitGame)) << "no dialog: Escape asks to quit";
        // A single entry shows that the press which opened the quit dialog opened nothing else
        // along with it.
        EXPECT_EQ(manager->Stack().size(), 1u);

        PressEscape();
        EXPECT_FALSE(manager->IsShowing()) << "the next press closes it, and opens nothing";

        Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
        RunFrames(1);
        PressEscape();
        EXPECT_FALSE(manager->IsShowing()) << "a press that closes a dialog does not also ask to quit";

        // Destruction needs a frame, hence the RunFrames below. A menu left over from this pass
        // would answer Escape as well in the next one.
        engine::Object::Destroy(menu);
        if (laterEvents != nullptr) engine::Object::Destroy(laterEvents);
        events->gameObject()->SetActive(true);
        RunFrames(2);
    }
}

TEST_F(DialogInputTest, TheRewardDialogTemplateIgnoresEscape) {
    // The flag is left untouched here, so the refusal comes from the template in the project's
    // data.
    Dialog* reward = Open(DialogType::Reward, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    RunFrames(1);
    PressEscape();
    EXPECT_TRUE(reward->IsShowing());
}

TEST_F(DialogInputTest, APressOnADialogOrItsBackdropNeverReachesWhatIsBeneath) {
    int beneathClicks = 0;
    // The button spans the whole 540 x 960 screen, so a tap that gets past the dialog is counted
    // wherever it lands.
    MakeButton("Beneath", Root(canvas), {{0.0f, 0.0f}, {540.0f, 960.0f}}, &beneathClicks);
    auto* world = engine::GameObject::Create("World")->AddComponent<WorldPressProbe>();
    Dialog* dialog = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    RunFrames(1);

    const engine::Vector2 onPanel = CentreOf(dialog->gameObject(), "Panel");
    // Close to the screen's corner, away from the panel in the middle.
    const engine::Vector2 onBackdrop{20.0f, 20.0f};
    for (const engine::Vector2 point : {onPanel, onBackdrop}) Tap(point);
    EXPECT_EQ(beneathClicks, 0);
    EXPECT_EQ(world->presses, 0);
    EXPECT_TRUE(dialog->IsShowing());

    const engine::Ref<Dialog> handle = dialog;
    // The tap that closes the dialog must not also click the button beneath it, so the count below
    // is still 0.
    Tap(CentreOf(dialog->gameObject(), "Close"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(manager->IsShowing());
    EXPECT_EQ(beneathClicks, 0);
    RunFrames(1);

    // With the dialog gone the same spot reaches the screen beneath again.
    Tap(onBackdrop);
    EXPECT_EQ(beneathClicks, 1);
}

TEST_F(DialogInputTest, AnOpenDialogButtonOpensItsTypeWithItsOption) {
    int clicks = 0;
    engine::Button* button = MakeButton("Open", Root(canvas), {{100.0f, 100.0f}, {200.0f, 80.0f}}, &clicks);
    auto* opener = button->gameObject()->AddComponent<OpenDialogBtn>();
    opener->dialogType = DialogType::QuitGame;
    opener->dialogShow = ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE;
    RunFrames(1);

    // The centre of the button: 100 + 200 / 2 = 200 across and 100 + 80 / 2 = 140 up.
    Tap({200.0f, 140.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(manager->IsShowing(DialogType::QuitGame));
}

}  // namespace
}  // namespace Corvane::Brasswing
