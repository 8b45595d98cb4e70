/*
 * Checks the level grid: which buttons look open, what a choice does and whether the end of the
 * list can be reached. The fixture fills the save before opening the dialog, so each test begins
 * with ids 0 to 2 open, id 1 current and the rest locked. A choice is followed through the save in
 * memory, the stored text and the scene names the fader took. Ids count from zero while the
 * numbers on the buttons count from one.
 */
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextFormat.h"
#include "tests/ui/LevelDialogTestScene.h"
#include "ui/LevelSelectionDialog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Brasswing {
namespace {

class LevelSelectionDialogTest : public test_kit::LevelDialogTestScene {
protected:
    void SetUp() override {
        LevelDialogTestScene::SetUp();
        // Levels 1 to 3 open, the second one being played.
        UserDataHandler* save = UserDataHandler::Ins();
        // These are ids, so 1 and 2 open levels 2 and 3. Level 1 needs no call, as the cases below
        // expect it open from the start.
        save->UnlockLevel(1);
        save->UnlockLevel(2);
        save->SelectLevel(1);
        dialog = OpenAs<LevelSelectionDialog>(DialogType::LevelSelection);
        RunFrames(1);
        grid = Dialog::FindElement(*dialog->transform(), LevelSelectionDialog::kGrid);
    }
    // The child index serves as the level id, which holds while the grid has one child per level
    // in level order.
    engine::GameObject* Button(int id) const { return grid->GetChild(id)->gameObject(); }
    static engine::Vector2 Centre(engine::GameObject* element) {
        const engine::UiRect rect = element->GetComponent<engine::RectTransform>()->rect();
        return rect.min + rect.size * 0.5f;
    }
    int StoredLevel() const { return nlohmann::json::parse(Pref::GameData()).at("curLevelId").get<int>(); }

    LevelSelectionDialog* dialog = nullptr;
    engine::Transform* grid = nullptr;
};

TEST_F(LevelSelectionDialogTest, OneButtonPerLevelShowsItsNumberOnlyWhileUnlocked) {
    ASSERT_EQ(grid->childCount(), static_cast<int>(assets->catalog.levelManager->waveControllers.size()));
    struct Case {
        int id;
        bool numberShown;
        bool lockShown;
        bool currentShown;
    };
    const Case cases[] = {{0, true, false, false},
                          {1, true, false, true},
                          {2, true, false, false},
                          {3, false, true, false},
                          {19, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::GameObject* item = Button(c.id);
        // The text is checked for locked levels too, because their number is filled in but hidden:
        // id 3 carries the number 4 and shows the lock.
        EXPECT_EQ(TextOf(item, "Number"), engine::TextFormat::Padded(c.id + 1, 2));
        EXPECT_EQ(ShownInHierarchy(item, "Number"), c.numberShown);
        EXPECT_EQ(ShownInHierarchy(item, "Lock"), c.lockShown);
        EXPECT_EQ(ShownInHierarchy(item, "Current"), c.currentShown);
    }
    // A literal is used here because the loop compares the text with the same formatter that may
    // have produced it.
    EXPECT_EQ(TextOf(Button(9), "Number"), "10");
}

TEST_F(LevelSelectionDialogTest, ChoosingALockedLevelDoesNothing) {
    Tap(Centre(Button(3)));
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 1);
    EXPECT_TRUE(fader->scenes.empty());
}

TEST_F(LevelSelectionDialogTest, ChoosingAnUnlockedLevelStoresItAndPlaysItOnceTheDialogHasClosed) {
    const engine::Ref<Dialog> handle = dialog;
    Tap(Centre(Button(2)));
    EXPECT_FALSE(handle) << "closed";
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 2);
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(fader->scenes, std::vector<std::string>{"Gameplay"});
}

TEST_F(LevelSelectionDialogTest, ASecondChoiceInTheClosingFrameChangesNothing) {
    Button(2)->GetComponent<engine::Button>()->onClick.Invoke();
    // Level 1 is open as well, so a lock cannot be the reason this second choice is refused. What
    // is left is that the dialog is already closing.
    Button(0)->GetComponent<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 2);
    EXPECT_EQ(fader->scenes.size(), 1u);
}

TEST_F(LevelSelectionDialogTest, TwentyLevelsScrollAndTheLastOneCanBeReached) {
    auto* scroll =
        Dialog::FindElement(*dialog->transform(), "Scroll")->gameObject()->GetComponent<engine::ScrollRect>();
    const engine::UiRect view = scroll->viewport()->rect();
    const engine::UiRect content = scroll->content()->rect();
    ASSERT_GT(content.size.y, view.size.y) << "the level list is taller than its view";
    // The y axis points up, so a centre below the view has a smaller y than the view's lower edge.
    EXPECT_LT(Centre(Button(19)).y, view.min.y) << "the last level starts out of sight below";

    // The level is unlocked with the dialog already open. The tap at the end therefore works only
    // if the button goes by the save as it is when pressed.
    UserDataHandler::Ins()->UnlockLevel(19);
    const float x = view.min.x + view.size.x * 0.5f;
    // Drags upward until the last button's centre is at least 60 above the lower edge, and gives
    // up after six tries. In a view from 0 to 600 each drag goes from 20 to 580, and the 30 frames
    // after it let the list settle.
    for (int drags = 0; drags < 6 && Centre(Button(19)).y < view.min.y + 60.0f; ++drags) {
        Drag({x, view.min.y + 20.0f}, {x, view.max().y - 20.0f}, 10);
        RunFrames(30);
    }
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f) << "scrolled down the list";
    const engine::Vector2 last = Centre(Button(19));
    // The centre must lie inside the view before the tap, or the tap would miss the visible part
    // of the list.
    ASSERT_GT(last.y, view.min.y);
    ASSERT_LT(last.y, view.max().y);
    Tap(last);
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 19);
}

}  // namespace
}  // namespace Corvane::Brasswing
