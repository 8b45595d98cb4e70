/*
 * Drives the dialog manager in the app's data scene and checks its stack, its current dialog, the
 * dimming overlay and its opened and closed notifications after different kinds of show and close.
 * Dialogs come from the fixture's Open, which asks the manager for one of a type and shows it with
 * an option; Stack() is then compared with the expected pointers, bottom first. The fixture's two
 * counters run from set-up on, so a test zeroes them just before the step it measures. A closed
 * dialog is destroyed only as a frame runs, so tests that check its end hold a Ref and call
 * RunFrames first.
 */
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/ui/DialogTestScene.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using test_kit::DialogTestScene;
using Stack = std::vector<Dialog*>;

class DialogDBTest : public DialogTestScene {};

TEST_F(DialogDBTest, AFirstDialogIsShownPushedAndDimsTheScreenWhateverTheOption) {
    // The options differ only in how they treat a dialog already showing, so on an empty stack all
    // four must act alike. Each pass has to leave the stack empty for the next one.
    for (const ShowType option :
         {ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE, ShowType::REPLACE_CURRENT, ShowType::STACK, ShowType::OVER_CURRENT}) {
        SCOPED_TRACE(static_cast<int>(option));
        Dialog* dialog = Open(DialogType::Message, option);
        EXPECT_EQ(manager->current(), dialog);
        EXPECT_EQ(manager->Stack(), Stack{dialog});
        EXPECT_TRUE(dialog->IsShowing());
        EXPECT_TRUE(Visible(dialog));
        EXPECT_TRUE(OverlayOn());
        manager->CloseCurrent();
        EXPECT_EQ(manager->current(), nullptr);
        EXPECT_TRUE(manager->Stack().empty());
        EXPECT_FALSE(OverlayOn());
        // Lets the closed dialog be destroyed before the next option is tried.
        RunFrames(1);
    }
}

TEST_F(DialogDBTest, StackHidesTheCurrentAndItsCloseBringsItBack) {
    Dialog* a = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Dialog* b = Open(DialogType::Message, ShowType::STACK);
    EXPECT_EQ(manager->current(), b);
    EXPECT_EQ(manager->Stack(), (Stack{a, b}));
    EXPECT_FALSE(a->IsShowing());
    EXPECT_FALSE(Visible(a));
    // A Ref turns false once its object is destroyed. The raw pointer b would dangle after the
    // frame below and could not be tested.
    const engine::Ref<Dialog> closing = b;
    // The two opens above have already counted, so start again from zero to measure the close
    // alone.
    opened = closed = 0;

    b->Close();
    EXPECT_EQ(manager->current(), a);
    EXPECT_EQ(manager->Stack(), Stack{a});
    EXPECT_TRUE(a->IsShowing());
    EXPECT_TRUE(Visible(a));
    EXPECT_EQ(closed, 1);
    // Nothing new is shown here: a coming back into view posts an opened notification of its own.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(OverlayOn());
    RunFrames(1);
    EXPECT_FALSE(closing);
}

TEST_F(DialogDBTest, ReplaceClosesTheCurrentAndLeavesTheUncoveredOneVisibleBeneath) {
    Dialog* a = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Dialog* b = Open(DialogType::Message, ShowType::STACK);
    // Only b, the current dialog, is closed, so the stack goes from {a, b} to {a, c}. With b gone
    // nothing hides a any longer, and it shows beneath c although c is the current one.
    Dialog* c = Open(DialogType::Message, ShowType::REPLACE_CURRENT);
    EXPECT_FALSE(b->IsShowing());
    EXPECT_TRUE(b->IsClosed());
    EXPECT_EQ(manager->current(), c);
    EXPECT_EQ(manager->Stack(), (Stack{a, c}));
    EXPECT_TRUE(Visible(a));
    EXPECT_TRUE(a->IsShowing());

    manager->CloseCurrent();
    EXPECT_EQ(manager->current(), a);
    EXPECT_EQ(manager->Stack(), Stack{a});
}

TEST_F(DialogDBTest, NotShowWhenOtherActiveRefusesWithoutATraceOrANotification) {
    Dialog* a = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    opened = 0;
    // Open creates the dialog before the manager turns it down, so an instance does exist for a
    // moment. The Ref shows that the refused instance is destroyed by the next frame instead of
    // lingering hidden in the scene.
    const engine::Ref<Dialog> refused = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    EXPECT_EQ(manager->current(), a);
    EXPECT_EQ(manager->Stack(), Stack{a});
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(refused->IsShowing());
    RunFrames(1);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(a->IsShowing());
}

TEST_F(DialogDBTest, OverCurrentKeepsBothVisibleAndCloseCurrentTakesOnlyTheTop) {
    Dialog* a = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Dialog* b = Open(DialogType::Message, ShowType::OVER_CURRENT);
    // Unlike STACK, this option leaves the dialog beneath both active and showing.
    EXPECT_TRUE(Visible(a) && a->IsShowing());
    EXPECT_TRUE(Visible(b) && b->IsShowing());
    EXPECT_EQ(manager->Stack(), (Stack{a, b}));

    manager->CloseCurrent();
    EXPECT_TRUE(b->IsClosed());
    EXPECT_EQ(manager->current(), a);
    EXPECT_TRUE(a->IsShowing());
}

TEST_F(DialogDBTest, CloseByTypeAndIsShowingByTypeLookOnlyAtTheCurrentDialog) {
    Dialog* message = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Dialog* quit = Open(DialogType::QuitGame, ShowType::STACK);
    EXPECT_TRUE(manager->IsShowing(DialogType::QuitGame));
    EXPECT_FALSE(manager->IsShowing(DialogType::Message));

    // The message dialog is on the stack but covered by quit, so closing by its type must touch
    // neither of them.
    manager->Close(DialogType::Message);
    EXPECT_TRUE(quit->IsShowing());
    manager->Close(DialogType::QuitGame);
    EXPECT_TRUE(quit->IsClosed());
    EXPECT_EQ(manager->current(), message);
    EXPECT_TRUE(manager->IsShowing(DialogType::Message));
}

TEST_F(DialogDBTest, CloseOnADialogThatIsNotShowingDoesNothing) {
    Dialog* a = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Dialog* b = Open(DialogType::Message, ShowType::STACK);
    opened = closed = 0;
    a->Close();  // hidden beneath b
    EXPECT_FALSE(a->IsClosed());
    EXPECT_EQ(manager->Stack(), (Stack{a, b}));
    // Both counters only go up, so a sum of zero means that neither notification was posted.
    EXPECT_EQ(opened + closed, 0);

    // GetDialog alone creates a dialog without showing it, the second way for Close to meet one
    // that is not showing.
    Dialog* unshown = manager->GetDialog(DialogType::Message);
    unshown->Close();
    EXPECT_FALSE(unshown->IsClosed());
}

// A follow-up that replaces the closing dialog from its own completion event leaves that
// dialog's entry behind; it must never come back once the dialogs above it close.
TEST_F(DialogDBTest, AFollowUpOpenedWhileClosingReplacesItAndTheClosedOneNeverReturns) {
    Dialog* bonus = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Dialog* next = nullptr;
    // The listener runs inside Close, before it returns, so next is already set when the assertion
    // below reads it.
    bonus->onDialogCompleteClosed.AddListener(
        [this, &next] { next = Open(DialogType::Message, ShowType::REPLACE_CURRENT); });

    bonus->Close();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(manager->current(), next);
    EXPECT_TRUE(next->IsShowing());
    // After this frame the closed bonus is destroyed, so closing next has to cope with an entry
    // whose dialog is gone.
    RunFrames(1);

    opened = 0;
    next->Close();
    EXPECT_EQ(manager->current(), nullptr);
    EXPECT_TRUE(manager->Stack().empty());
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(OverlayOn());
}

TEST_F(DialogDBTest, ATypeWithoutATemplateShowsNothingAndSaysSo) {
    engine::LogCapture log;
    // The two numbers just outside the valid range, 0 to kDialogTypeCount - 1, must be refused
    // like a type without a template. The loop below adds those types.
    std::vector<int> missing{-1, kDialogTypeCount};
    for (int type = 0; type < kDialogTypeCount; ++type) {
        if (manager->types()->Template(type) == nullptr) missing.push_back(type);
    }
    for (const int type : missing) {
        SCOPED_TRACE(type);
        EXPECT_EQ(manager->GetDialog(type), nullptr);
        manager->Show(type);
        EXPECT_FALSE(manager->IsShowing());
    }
    // This holds only while 17 is among the numbers tried, either as the type count itself or as a
    // type without a template. Adding a type or a template can therefore require a new number
    // here.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Dialog] No dialog template for type 17"));
}

TEST_F(DialogDBTest, ASceneLoadForgetsTheDialogsAndTurnsTheOverlayOff) {
    Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Open(DialogType::Message, ShowType::STACK);
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    RunFrames(2);
    // The manager itself outlives the scene load and only its dialogs are forgotten. The lines
    // below use the old pointer, so stop here if it is no longer the live instance.
    ASSERT_EQ(DialogDB::Ins(), manager);
    EXPECT_EQ(manager->current(), nullptr);
    EXPECT_TRUE(manager->Stack().empty());
    EXPECT_FALSE(OverlayOn());
}

}  // namespace
}  // namespace Corvane::Brasswing
