/*
 * Exercises the gun selection panel on a bare test canvas, without a running level. Tests arrange
 * the save and the gun stats, build the panel, then press its buttons by name or post gameplay
 * events, and read back the selected index, the labels, the sprites and the save. The panel takes
 * its first values from the save and the catalog when it starts, so whatever a test wants shown at
 * opening has to be set before the frame that starts it. Cases in a table share one fixture, so
 * each removes its panel before the next is built.
 */
#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "tests/ui/ShopTestScene.h"
#include "ui/GunSelectionUI.h"
#include "ui/StarItemUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

class GunSelectionUITest : public test_kit::ShopTestScene {
protected:
    // The panel on the test screen, started (it reads the save and the catalog then).
    GunSelectionUI* MakePanel() {
        GunSelectionUI* made = GunSelectionUI::Build(Root(canvas));
        // A function that returns a value cannot use ASSERT_NE, which returns void on failure. A
        // null panel is therefore recorded here and still handed to the caller.
        EXPECT_NE(made, nullptr);
        RunFrames(1);
        return made;
    }
    void Remove(GunSelectionUI* made) {
        engine::Object::Destroy(made->gameObject());
        // Running a frame lets the destruction finish, so the next case does not find two panels
        // on the same canvas.
        RunFrames(1);
    }
    std::string PanelText(const GunSelectionUI* made, const std::string& name) const {
        return TextOf(*made->transform(), name);
    }
    // The stars shown, lit ones as '*' and dark ones as '.'.
    static std::string Stars(const engine::Transform& root) {
        std::string shown;
        engine::Transform* grid = Find(root, "Stars");
        // A missing grid comes back as text, so the caller's comparison fails with a readable
        // message and no null pointer is followed.
        if (grid == nullptr) return "no grid";
        for (engine::Transform* star : grid->children()) {
            const auto* item = star->gameObject()->GetComponent<StarItemUI>();
            const auto* image = star->gameObject()->GetComponent<engine::Image>();
            const bool lit = item != nullptr && item->IsActive();
            // The sprite is checked against the star's own flag, so a star whose picture disagrees
            // with its state fails even where the returned string is as expected.
            EXPECT_EQ(image->sprite(), lit ? "icon_star" : "icon_star_empty");
            shown += lit ? '*' : '.';
        }
        return shown;
    }
};

// Each case opens a new panel on the saved index and plays its presses in order. Only stepping
// forward asks for an unlock: with 2 types unlocked, indices 0 and 1 are open, so next from 1
// stays at 1. Stepping back from 4 reaches 3 although just one type is unlocked.
TEST_F(GunSelectionUITest, StepsOnlyOntoUnlockedTypesAndStopsAtBothEnds) {
    struct Case {
        const char* name;
        int unlocked;
        int saved;
        std::vector<const char*> presses;
        int expected;
    };
    const std::vector<Case> cases{
        {"next onto an unlocked type", 3, 0, {"NextButton", "NextButton"}, 2},
        {"next onto a locked type does nothing", 2, 1, {"NextButton"}, 1},
        {"previous at the first type keeps it", 1, 0, {"PrevButton", "PrevButton"}, 0},
        {"previous needs no unlock", 1, 4, {"PrevButton"}, 3},
        {"next at the last type keeps it", 12, 11, {"NextButton"}, 11},
        {"back and forth", 12, 5, {"PrevButton", "NextButton", "NextButton"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnlockGuns(c.unlocked);
        saveData->gunSelectedIndex = c.saved;
        GunSelectionUI* panel = MakePanel();
        for (const char* press : c.presses) Press(*panel->transform(), press);
        EXPECT_EQ(panel->SelectedIndex(), c.expected);
        EXPECT_EQ(saveData->gunSelectedIndex, c.expected) << "the next level opens on the type shown";
        // The label counts from one and is padded to two digits: index 8 reads "09" and index 9
        // reads "10".
        EXPECT_EQ(PanelText(panel, "GunNumber"), (c.expected < 9 ? "0" : "") + std::to_string(c.expected + 1));
        Remove(panel);
    }
}

TEST_F(GunSelectionUITest, ShowsThePictureStarsAndThePricesAfterThePassiveReductions) {
    GunStatSO& gun = Gun(2);
    gun.level = 3;
    gun.maxLevel = 5;
    gun.buyingPrice = 220;
    gun.upgradePrice = 400;
    // The rates are fractions taken off the price: 220 × (1 − 0.1) = 198 to buy, and 400 × (1 −
    // 0.2) = 320 to upgrade. They are set before the panel is made, so its first drawing already
    // shows them.
    SkillOf(PassiveSkillType::REDUCE_BUYING_PRICE).bonusRate = 0.1f;
    SkillOf(PassiveSkillType::REDUCE_UPGRADE_PRICE).bonusRate = 0.2f;
    saveData->gunSelectedIndex = 2;
    GunSelectionUI* panel = MakePanel();

    EXPECT_EQ(Find(*panel->transform(), "GunIcon")->gameObject()->GetComponent<engine::Image>()->sprite(),
              "chicken_02");
    EXPECT_EQ(PanelText(panel, "GunNumber"), "03");
    EXPECT_EQ(PanelText(panel, "BuyPrice"), "198") << "220 less a tenth";
    EXPECT_EQ(PanelText(panel, "UpgradePrice"), "320") << "400 less a fifth";
    EXPECT_EQ(Stars(*panel->transform()), "***..") << "level 3 of 5";

    gun.level = 5;
    // The event carries the index of the gun on show. No frame is run before the checks, so the
    // panel has to redraw while the event is being delivered.
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::UPGRADE_GUN, 2);
    EXPECT_EQ(PanelText(panel, "UpgradePrice"), "Max");
    EXPECT_EQ(Stars(*panel->transform()), "*****");
}

TEST_F(GunSelectionUITest, ASkillUpgradeRefreshesThePricesShown) {
    GunSelectionUI* panel = MakePanel();
    EXPECT_EQ(PanelText(panel, "BuyPrice"), "50");
    // A rate of 0.2 turns the price of 50 into 40. The earlier check of 50 proves that the label
    // changed and did not merely start there.
    SkillOf(PassiveSkillType::REDUCE_BUYING_PRICE).bonusRate = 0.2f;
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::UPGRADE_SKILL);
    EXPECT_EQ(PanelText(panel, "BuyPrice"), "40");
}

TEST_F(GunSelectionUITest, JumpsToTheTypeTheAutomaticBuyerPlacedWhileEnabled) {
    GunSelectionUI* panel = MakePanel();
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::AUTO_SPAWN_GUN_DONE, 4);
    EXPECT_EQ(panel->SelectedIndex(), 4);
    EXPECT_EQ(saveData->gunSelectedIndex, 4);
    EXPECT_EQ(PanelText(panel, "GunNumber"), "05");

    // The parameter travels in a type-erased std::any, so a string holding "4" is not the integer
    // 4, and the handler has to cope with a type it does not expect.
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::AUTO_SPAWN_GUN_DONE, std::string("4"));
    EXPECT_EQ(panel->SelectedIndex(), 4) << "a parameter that is no gun id is ignored";

    panel->gameObject()->SetActive(false);
    // Type 1 differs from the 4 already selected, so a panel that was still listening would give
    // itself away.
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::AUTO_SPAWN_GUN_DONE, 1);
    EXPECT_EQ(panel->SelectedIndex(), 4) << "a disabled panel no longer listens";
}

TEST_F(GunSelectionUITest, AGunEventBeforeThePanelStartsKeepsTheSavedType) {
    UnlockGuns(6);
    saveData->gunSelectedIndex = 5;
    // MakePanel is avoided because it runs a frame. Here the event has to arrive between building
    // and starting, while the saved index is still unread; a handler that stored its default
    // selection then would overwrite the 5.
    GunSelectionUI* panel = GunSelectionUI::Build(Root(canvas));
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::UPGRADE_GUN, 0);
    RunFrames(1);
    EXPECT_EQ(panel->SelectedIndex(), 5);
    EXPECT_EQ(PanelText(panel, "GunNumber"), "06");
}

TEST_F(GunSelectionUITest, ASavedTypeOutsideTheCatalogOpensOnTheNearestOne) {
    saveData->gunSelectedIndex = 40;
    // The capture has to exist before the panel is made, because the message is logged while the
    // panel opens. The catalog ends at index 11, so a saved 40 is brought down to 11 and shown as
    // "12".
    engine::LogCapture log;
    GunSelectionUI* panel = MakePanel();
    EXPECT_EQ(panel->SelectedIndex(), 11);
    EXPECT_EQ(PanelText(panel, "GunNumber"), "12");
    EXPECT_TRUE(log.Contains("The saved gun 40 is not in the catalog"));
}

TEST_F(GunSelectionUITest, BuyAndUpgradePayWhenTheCoinsSufficeAndOtherwiseOfferCoins) {
    struct Case {
        const char* button;
        int coins;
        int coinsAfter;
        int boughtAfter;
        int levelAfter;
        const char* buyPriceAfter;
        const char* upgradePriceAfter;
    };
    // The poor cases hold one coin less than the price, 49 against 50 and 99 against 100, which
    // pins the exact limit. A purchase raises the buying price from 50 to 55. An upgrade raises
    // that price too, and takes the next upgrade from 100 to 125.
    const std::vector<Case> cases{
        {"BuyButton", 500, 450, 1, 0, "55", "100"},
        {"BuyButton", 49, 49, 0, 0, "50", "100"},
        {"UpgradeButton", 500, 400, 0, 1, "55", "125"},
        {"UpgradeButton", 99, 99, 0, 0, "50", "100"},
    };
    // This is a copy, not a reference: buying and upgrading change the catalog's entry, and each
    // case puts the original values back before it builds its panel.
    const GunStatSO authored = Gun(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.coins));
        Gun(0) = authored;
        bought = 0;
        saveData->coin = c.coins;
        GunSelectionUI* panel = MakePanel();

        Press(*panel->transform(), c.button);
        EXPECT_EQ(saveData->coin, c.coinsAfter);
        EXPECT_EQ(bought, c.boughtAfter) << "the board places a bought unit on BUY_GUN";
        EXPECT_EQ(Gun(0).level, c.levelAfter);
        EXPECT_EQ(PanelText(panel, "BuyPrice"), c.buyPriceAfter);
        EXPECT_EQ(PanelText(panel, "UpgradePrice"), c.upgradePriceAfter);
        // A sale in this table always costs something, so unchanged coins mean that the press was
        // refused.
        const bool failed = c.coinsAfter == c.coins;
        if (OutOfCoinCanOpen()) {
            EXPECT_EQ(manager->IsShowing(DialogType::OutOfCoin), failed);
        }
        // A dialog left open by a refused case would still be showing when the next case checks
        // for it.
        manager->CloseCurrent();
        Remove(panel);
    }
}

TEST_F(GunSelectionUITest, AFullBoardSellsNothingAndOffersNoCoins) {
    // With 500 coins against a price of 50, the full board is the one thing left that can stop the
    // sale. The coin dialog must stay away, since more coins would not help.
    board.full = true;
    saveData->coin = 500;
    GunSelectionUI* panel = MakePanel();
    Press(*panel->transform(), "BuyButton");
    EXPECT_EQ(saveData->coin, 500);
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(manager->IsShowing());
}

}  // namespace
}  // namespace Corvane::Brasswing
