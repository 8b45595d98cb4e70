/*
 * Opens the shop and checks its rows, purchases, tabs and hold on the game state. A test first
 * adjusts the catalog and the save that ShopTestScene provides, then opens the dialog and finds
 * its elements by name. Buttons are pressed by tapping their centre, so a row is scrolled into
 * view before its button is used. A purchase builds the list again, so rows are fetched by index
 * after it instead of being kept.
 */
#include "engine/ui/Image.h"
#include "framework/Helper.h"
#include "tests/ui/ShopTestScene.h"
#include "ui/ShopDialog.h"
#include "ui/StarItemUI.h"
#include "ui/TabButton.h"
#include "ui/TabController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

class ShopDialogTest : public test_kit::ShopTestScene {
protected:
    // The shop shown and started: its tab bar loads the gun tab on the first frame.
    ShopDialog* OpenShop() {
        auto* shop = dynamic_cast<ShopDialog*>(Open(DialogType::ShopDialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE));
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_NE(shop, nullptr);
        RunFrames(1);
        return shop;
    }
    static engine::Transform* List(const ShopDialog* shop, const std::string& content) {
        // The rows are not direct children of the named view: they hang under its "Content" child.
        engine::Transform* view = Find(*shop->transform(), content);
        return view != nullptr ? view->Find("Content") : nullptr;
    }
    static engine::Transform* Row(const ShopDialog* shop, const std::string& content, int index) {
        engine::Transform* list = List(shop, content);
        // An index past the end gives null, which Shown and PressInRow both handle.
        if (list == nullptr || index >= list->childCount()) return nullptr;
        return list->GetChild(index);
    }
    static engine::Transform* GunRow(const ShopDialog* shop, int index) { return Row(shop, "GunShopContent", index); }
    static engine::Transform* SkillRow(const ShopDialog* shop, int index) {
        return Row(shop, "SkillShopContent", index);
    }
    static bool Shown(const engine::Transform* element) {
        // A hidden parent hides the element too, and a missing element counts as not shown.
        return element != nullptr && element->gameObject()->activeInHierarchy();
    }
    static std::string Stars(const engine::Transform& row) {
        std::string shown;
        // One character for each star in child order, so level 3 of 5 reads "***..".
        for (engine::Transform* star : Find(row, "Stars")->children())
            shown += star->gameObject()->GetComponent<StarItemUI>()->IsActive() ? '*' : '.';
        return shown;
    }
    // Scrolls the list so that its row is in view, then presses the row's button.
    void PressInRow(engine::Transform* row, const std::string& button) {
        ASSERT_NE(row, nullptr);
        // The scroll view is two levels above the row: the row's parent is the list's content, and
        // the content's parent is the view.
        auto* scroll = row->parent()->parent()->gameObject()->GetComponent<engine::ScrollRect>();
        const int rows = row->parent()->childCount();
        const int index = row->GetSiblingIndex();
        // Position 1 is the top of the list and 0 the bottom. With 12 rows, row 0 gives 1, row 3
        // gives 1 - 3/11, about 0.73, and row 11 gives 0. A single row would divide by zero, so it
        // takes the top.
        scroll->SetVerticalNormalizedPosition(rows > 1 ? 1.0f - static_cast<float>(index) / (rows - 1) : 1.0f);
        // The tap point comes from the button's present place, so the scroll has to be applied
        // before the press.
        scroll->Rebuild();
        Press(*row, button);
    }
};

TEST_F(ShopDialogTest, OpensOnTheGunTabWithOneRowPerGunType) {
    UnlockGuns(2);
    ShopDialog* shop = OpenShop();
    EXPECT_TRUE(Shown(Find(*shop->transform(), "GunShopContent")));
    EXPECT_FALSE(Shown(Find(*shop->transform(), "SkillShopContent")));
    // Fatal, because row 11 is read below.
    ASSERT_EQ(List(shop, "GunShopContent")->childCount(), 12);

    struct Expect {
        int row;
        bool unlocked;
        const char* number;
    };
    // Two guns are unlocked, so rows 1 and 2 lie on either side of the border. The number shown is
    // the row index plus one, in two digits.
    for (const Expect& e :
         {Expect{0, true, "01"}, Expect{1, true, "02"}, Expect{2, false, "03"}, Expect{11, false, "12"}}) {
        SCOPED_TRACE(e.row);
        engine::Transform* row = GunRow(shop, e.row);
        EXPECT_EQ(Shown(Find(*row, "UnlockedArea")), e.unlocked);
        EXPECT_EQ(Shown(Find(*row, "LockedArea")), !e.unlocked);
        EXPECT_EQ(TextOf(*row, "GunNumber"), e.number);
        EXPECT_EQ(Find(*row, "GunIcon")->gameObject()->GetComponent<engine::Image>()->sprite(), Gun(e.row).thumb);
    }
}

TEST_F(ShopDialogTest, GunRowsShowTheStoredLevelStarsAndMaxLevel) {
    Gun(1).maxLevel = 5;
    Gun(1).level = 3;
    Gun(2).level = Gun(2).maxLevel;
    // The save holds a later level than the record in memory: rows read the save.
    GunStatSO stored = Gun(3);
    stored.level = 4;
    saveData->UpdateGunStat(3, stored.ToJson());
    SkillOf(PassiveSkillType::REDUCE_UPGRADE_PRICE).bonusRate = 0.25f;
    ShopDialog* shop = OpenShop();

    EXPECT_EQ(TextOf(*GunRow(shop, 1), "LevelText"), "LEVEL 3");
    EXPECT_EQ(Stars(*GunRow(shop, 1)), "***..");
    EXPECT_EQ(TextOf(*GunRow(shop, 1), "UpgradePrice"), "150") << "200 less a quarter";
    EXPECT_EQ(TextOf(*GunRow(shop, 2), "UpgradePrice"), "Max Level");
    EXPECT_EQ(TextOf(*GunRow(shop, 3), "LevelText"), "LEVEL 4");
    // Opening the shop also brings the record in memory up to the saved level; only the copy was
    // changed above.
    EXPECT_EQ(Gun(3).level, 4);
}

TEST_F(ShopDialogTest, PausesWhileShownAndGivesTheGameBackWhenClosed) {
    ShopDialog* shop = OpenShop();
    EXPECT_EQ(GameController::state, GameState::Pausing);
    const engine::Ref<Dialog> handle = shop;
    Press(*shop->transform(), "Close");
    EXPECT_FALSE(handle);
    EXPECT_EQ(GameController::state, GameState::Playing);
}

// Brought back from the stack while still shown, the shop must not pause a second time:
// that pause would become the state to go back to and the level would stay frozen.
TEST_F(ShopDialogTest, ADialogOverTheShopLeavesTheGameToComeBackAfterIt) {
    for (ShowType option : {ShowType::OVER_CURRENT, ShowType::STACK}) {
        SCOPED_TRACE(static_cast<int>(option));
        ShopDialog* shop = OpenShop();
        Dialog* message = Open(DialogType::Message, option);
        EXPECT_EQ(GameController::state, option == ShowType::STACK ? GameState::Playing : GameState::Pausing)
            << "a shop hidden under a stacked dialog gives the game back";
        // Whichever way the message was opened, closing it must leave the shop current and the
        // game paused again.
        message->Close();
        EXPECT_EQ(manager->current(), shop);
        EXPECT_EQ(GameController::state, GameState::Pausing);
        shop->Close();
        RunFrames(1);
        EXPECT_EQ(GameController::state, GameState::Playing);
    }
}

TEST_F(ShopDialogTest, TheCoinCounterFollowsEveryPurchase) {
    saveData->coin = 500;
    ShopDialog* shop = OpenShop();
    EXPECT_EQ(TextOf(*shop->transform(), "CoinText"), "500");
    PressInRow(GunRow(shop, 0), "BuyButton");
    // The first gun costs 50 in this scene.
    EXPECT_EQ(TextOf(*shop->transform(), "CoinText"), "450");
    saveData->coin = 12345;
    // The coins were changed without a purchase, so the event is posted by hand to have the
    // counter read them again. 12345 is shown in thousands, rounded to two places.
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(
        nullptr, ActionEventDispatcher::GameplayAction::SKILL_BOOSTER_UPDATE);
    EXPECT_EQ(TextOf(*shop->transform(), "CoinText"), "12.35K");
}

TEST_F(ShopDialogTest, GunRowsBuyAndUpgradeOrReplaceTheShopWithTheCoinOffer) {
    // Equal coins and coinsAfter mark a press that is refused. Of the last three fields, a refused
    // case uses only buyPriceAfter, and that only where the coin offer cannot open.
    struct Case {
        const char* button;
        int row;
        int coins;
        int coinsAfter;
        std::string levelAfter;
        std::string buyPriceAfter;
        std::string upgradePriceAfter;
    };
    // Buying raises only the buying price, while an upgrade raises both. On row 0 a purchase takes
    // 50 and moves the price to 55; an upgrade takes 100 and moves the prices to 55 and 125. On
    // row 11 the upgrade leaves 300000 - 204800 = 95200. The last two cases cannot pay: 10 is less
    // than 50, and 99 is one short of 100.
    const std::vector<Case> cases{
        {"BuyButton", 0, 500, 450, "LEVEL 0", "55", "100"},
        {"UpgradeButton", 0, 500, 400, "LEVEL 1", "55", "125"},
        // The last row, below the fold: 175140 + 17515 to buy, 204800 + 51200 to upgrade.
        {"UpgradeButton", 11, 300000, 95200, "LEVEL 1", Helper::BigCurrencyFormat(192655),
         Helper::BigCurrencyFormat(256000)},
        {"BuyButton", 0, 10, 10, "LEVEL 0", "50", "100"},
        {"UpgradeButton", 0, 99, 99, "LEVEL 0", "50", "100"},
    };
    UnlockGuns(12);
    // Copies, not references, so that every case can start again from the same two records.
    const GunStatSO first = Gun(0);
    const GunStatSO last = Gun(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on row " + std::to_string(c.row) + " with " + std::to_string(c.coins));
        Gun(0) = first;
        Gun(11) = last;
        // Rows read the save, so putting back the records in memory would not be enough.
        saveData->UpdateGunStat(0, first.ToJson());
        saveData->UpdateGunStat(11, last.ToJson());
        saveData->coin = c.coins;
        ShopDialog* shop = OpenShop();
        const engine::Ref<Dialog> handle = shop;
        // Held as a Ref because the purchase may destroy this row before it is compared with the
        // new one.
        const engine::Ref<engine::Transform> oldRow = GunRow(shop, c.row);

        PressInRow(GunRow(shop, c.row), c.button);
        EXPECT_EQ(saveData->coin, c.coinsAfter);
        const bool paid = c.coinsAfter != c.coins;
        if (paid) {
            engine::Transform* row = GunRow(shop, c.row);
            EXPECT_NE(row, oldRow.Get()) << "every row is rebuilt after a purchase";
            EXPECT_EQ(List(shop, "GunShopContent")->childCount(), 12);
            EXPECT_EQ(TextOf(*row, "LevelText"), c.levelAfter);
            EXPECT_EQ(TextOf(*row, "BuyPrice"), c.buyPriceAfter);
            EXPECT_EQ(TextOf(*row, "UpgradePrice"), c.upgradePriceAfter);
            // Two characters are enough whatever the maximum level: "*." means the first star is
            // lit and the second is not.
            EXPECT_EQ(Stars(*row).substr(0, 2), c.levelAfter == "LEVEL 1" ? "*." : "..");
        } else if (OutOfCoinCanOpen()) {
            // Once this frame has passed the shop may be gone, so only the handle is asked about
            // it.
            RunFrames(1);
            EXPECT_FALSE(handle) << "the coin offer replaces the shop";
            EXPECT_TRUE(manager->IsShowing(DialogType::OutOfCoin));
        } else {
            EXPECT_EQ(TextOf(*GunRow(shop, c.row), "BuyPrice"), c.buyPriceAfter);
        }
        while (manager->IsShowing()) manager->CloseCurrent();
        RunFrames(1);
    }
}

TEST_F(ShopDialogTest, TheSkillTabListsThePassiveSkillsAndUpgradesThem) {
    Skill(0).bonusRate = 0.05f;
    Skill(1).level = Skill(1).maxLevel;
    saveData->coin = 500;
    ShopDialog* shop = OpenShop();
    Press(*shop->transform(), "SkillTab");
    EXPECT_TRUE(Shown(Find(*shop->transform(), "SkillShopContent")));
    EXPECT_FALSE(Shown(Find(*shop->transform(), "GunShopContent")));
    ASSERT_EQ(List(shop, "SkillShopContent")->childCount(), 5);

    engine::Transform* row = SkillRow(shop, 0);
    EXPECT_EQ(TextOf(*row, "Description"), "Critical hits deal more damage 5%");
    EXPECT_EQ(TextOf(*row, "LevelText"), "LEVEL 0");
    EXPECT_EQ(TextOf(*row, "UpgradePrice"), "400");
    // Skill rows say "Max" where gun rows say "Max Level".
    EXPECT_EQ(TextOf(*SkillRow(shop, 1), "UpgradePrice"), "Max");
    EXPECT_EQ(Stars(*SkillRow(shop, 1)), "**********");

    PressInRow(row, "UpgradeButton");
    EXPECT_EQ(saveData->coin, 100);
    // The upgrade may have replaced the rows, so the row is looked up again before it is read.
    row = SkillRow(shop, 0);
    EXPECT_EQ(TextOf(*row, "LevelText"), "LEVEL 1");
    EXPECT_EQ(TextOf(*row, "Description"), "Critical hits deal more damage 13%") << "0.05 and a step of 0.08";
    EXPECT_EQ(TextOf(*row, "UpgradePrice"), "600");
    EXPECT_EQ(Stars(*row).substr(0, 2), "*.");

    const engine::Ref<Dialog> handle = shop;
    PressInRow(row, "UpgradeButton");
    EXPECT_EQ(saveData->coin, 100) << "600 is more than the player has";
    EXPECT_EQ(Skill(0).level, 1);
    if (OutOfCoinCanOpen()) {
        RunFrames(1);
        EXPECT_FALSE(handle);
        EXPECT_TRUE(manager->IsShowing(DialogType::OutOfCoin));
    }
}

TEST_F(ShopDialogTest, SwitchingTabsReloadsTheListAndDrawsTheSelectedTabOnTop) {
    ShopDialog* shop = OpenShop();
    engine::Transform* holder = Find(*shop->transform(), "TabHolder");
    const auto placeOf = [&](const char* tab) {
        return Find(*holder, tab)->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
    };
    // Bringing a tab to the top changes its place among its siblings, which must not move it on
    // screen; both places are compared again at the end.
    const engine::Vector2 gunPlace = placeOf("GunTab");
    const engine::Vector2 skillPlace = placeOf("SkillTab");
    // The holder's last child is drawn last, so being last is what puts a tab on top.
    EXPECT_EQ(holder->GetChild(holder->childCount() - 1)->name(), "GunTab") << "authored on top";

    Press(*shop->transform(), "SkillTab");
    EXPECT_EQ(shop->Tabs()->SelectedTab()->gameObject()->name(), "SkillTab");
    EXPECT_EQ(holder->GetChild(holder->childCount() - 1)->name(), "SkillTab");

    // Changed while the gun list is hidden: a list kept from before would still show the old level
    // when its tab returns.
    Gun(0).level = 2;
    Press(*shop->transform(), "GunTab");
    EXPECT_EQ(holder->GetChild(holder->childCount() - 1)->name(), "GunTab");
    EXPECT_TRUE(Shown(Find(*shop->transform(), "GunShopContent")));
    EXPECT_FALSE(Shown(Find(*shop->transform(), "SkillShopContent")));
    EXPECT_EQ(TextOf(*GunRow(shop, 0), "LevelText"), "LEVEL 2") << "the list is built again on its tab's return";
    EXPECT_EQ(placeOf("GunTab"), gunPlace);
    EXPECT_EQ(placeOf("SkillTab"), skillPlace);
}

}  // namespace
}  // namespace Corvane::Brasswing
