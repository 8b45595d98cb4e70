/*
 * Opens the quit and rating questions through the dialog manager, answers them by tapping their
 * buttons and checks what each answer leaves behind. An open question holds the game in Pausing,
 * and closing it must give back Playing, which the fixture sets first. Addresses to open go to a
 * recording callback, so the rating tests can compare them with the store address in the dialog
 * assets.
 */
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/platform/PlatformServices.h"
#include "level/GameController.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/YesNoDialog.h"

#include <gtest/gtest.h>

#include <memory>

namespace Corvane::Brasswing {
namespace {

class YesNoDialogTest : public test_kit::DialogTestScene {
protected:
    void SetUp() override {
        DialogTestScene::SetUp();
        // A known state is needed before a dialog opens, because closing it returns to whatever
        // was found then.
        GameController::ChangeState(GameState::Playing);
        services =
            std::make_unique<engine::PlatformServices>(engine::DeviceFacts{}, nullptr, [this](const std::string& url) {
                openedUrls.push_back(url);
                return true;
            });
        services->MakeCurrent();
    }
    void TearDown() override {
        // The services go first because their callback refers to this fixture.
        services.reset();
        DialogTestScene::TearDown();
    }
    void TapButton(Dialog* dialog, const std::string& name) { Tap(CentreOf(dialog->gameObject(), name)); }

    std::vector<std::string> openedUrls;
    std::unique_ptr<engine::PlatformServices> services;
};

TEST_F(YesNoDialogTest, AQuestionPausesTheGameAndEitherAnswerBringsItBack) {
    struct Case {
        const char* answer;
        bool quits;
    };
    // "No" comes first, so quitRequested is read as false before "Yes" has asked to quit.
    for (const Case& c : {Case{"No", false}, Case{"Yes", true}}) {
        SCOPED_TRACE(c.answer);
        Dialog* quit = Open(DialogType::QuitGame, ShowType::REPLACE_CURRENT);
        EXPECT_EQ(GameController::state, GameState::Pausing);
        // A Ref turns false once its dialog is gone, whereas the raw pointer must not be used
        // after the tap.
        const engine::Ref<Dialog> handle = quit;
        RunFrames(1);
        TapButton(quit, c.answer);
        EXPECT_FALSE(handle);
        EXPECT_FALSE(manager->IsShowing());
        EXPECT_EQ(GameController::state, GameState::Playing);
        EXPECT_EQ(engine::Application::quitRequested(), c.quits);
        RunFrames(1);
    }
}

// The inner question finds the game paused by the outer one; closing both must still end
// in the game's own state, not in that pause.
TEST_F(YesNoDialogTest, StackedQuestionsGiveBackTheStateFoundBeforeTheFirst) {
    Dialog* outer = Open(DialogType::QuitGame, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Dialog* inner = Open(DialogType::RateUs, ShowType::STACK);
    // Closing the inner question leaves the outer one showing, so the state must still be Pausing.
    // Playing may return only with the second close.
    inner->Close();
    EXPECT_EQ(manager->current(), outer);
    EXPECT_EQ(GameController::state, GameState::Pausing);
    outer->Close();
    EXPECT_EQ(GameController::state, GameState::Playing);
}

TEST_F(YesNoDialogTest, RatingMarksThePlayerAsRatedAndOpensTheStorePageFromTheAssets) {
    Dialog* rate = Open(DialogType::RateUs, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    RunFrames(1);

    const engine::Ref<Dialog> handle = rate;
    TapButton(rate, "Yes");
    EXPECT_FALSE(handle);
    EXPECT_TRUE(UserDataHandler::Ins()->setting.isUserRated);
    // Comparing whole vectors also proves that the page was opened exactly once.
    EXPECT_EQ(openedUrls, std::vector<std::string>{manager->types()->storeUrl});
    EXPECT_EQ(GameController::state, GameState::Playing);
}

// The dialog still closes on "No", so an unchanged flag and an empty list show that the answer was
// handled without any effect of a "Yes".
TEST_F(YesNoDialogTest, DecliningToRateLeavesTheFlagAndOpensNothing) {
    Dialog* rate = Open(DialogType::RateUs, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    RunFrames(1);
    const engine::Ref<Dialog> handle = rate;
    TapButton(rate, "No");
    EXPECT_FALSE(handle);
    EXPECT_FALSE(UserDataHandler::Ins()->setting.isUserRated);
    EXPECT_TRUE(openedUrls.empty());
}

}  // namespace
}  // namespace Corvane::Brasswing
