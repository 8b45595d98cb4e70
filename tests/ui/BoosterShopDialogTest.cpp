/*
 * Drives the booster shop dialog through a menu scene and checks what it lists, what a purchase
 * changes and how it affects the game state. The tests set prices, coins or the game state first,
 * open the shop, press buttons in its rows and then read the save data, the controllers and the
 * shown texts. Rows are looked up by controller, because a purchase makes them again and leaves
 * earlier row pointers stale.
 */
#include "data/UserDataHandler.h"
#include "engine/core/LogCapture.h"
#include "framework/Helper.h"
#include "level/GameController.h"
#include "skills/BoosterManager.h"
#include "skills/TimeActionHelper.h"
#include "tests/ui/MenuDialogTestScene.h"
#include "ui/BoosterShopDialog.h"
#include "ui/BoosterShopItemUI.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::GameplayAction;

class BoosterShopDialogTest : public test_kit::MenuDialogTestScene {
protected:
    void SetUp() override {
        MenuDialogTestScene::SetUp();
        boosters = objects.boosters;
        // A fatal failure in SetUp keeps the test body from running, so the tests can index
        // controllers 0 to 3 without checking.
        ASSERT_NE(boosters, nullptr);
        ASSERT_EQ(boosters->boosterControllers.size(), 4u);
        saveData = objects.saveData;
    }
    BoosterController* Controller(int index) const {
        return boosters->boosterControllers[static_cast<std::size_t>(index)].Get();
    }
    BoosterShopDialog* OpenShop() {
        auto* shop =
            dynamic_cast<BoosterShopDialog*>(Open(DialogType::BoosterShop, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE));
        // ASSERT_NE cannot be used in a function that returns a value, so a wrong or missing
        // dialog is recorded here and null is still returned.
        EXPECT_NE(shop, nullptr);
        // Tests see the shop only after it has lived through one frame.
        RunFrames(1);
        return shop;
    }
    // The row showing the booster, or null.
    static engine::GameObject* RowOf(Dialog* shop, const BoosterController* controller) {
        for (engine::GameObject* row : Rows(shop)) {
            // Controllers are compared by identity, so two boosters with the same price are still
            // told apart.
            if (row->GetComponent<BoosterShopItemUI>()->boosterCtr() == controller) return row;
        }
        return nullptr;
    }

    BoosterManager* boosters = nullptr;
    UserDataHandler* saveData = nullptr;
};

TEST_F(BoosterShopDialogTest, BoostersAreListedCheapestFirstAndEqualPricesKeepTheirOrder) {
    // Boosters 1 and 3 share the price 100, so the expected order is 1, 3, 2, 0. A sort that did
    // not keep equal elements in order could swap the first two.
    const int prices[] = {300, 100, 200, 100};
    for (int i = 0; i < 4; ++i) Controller(i)->stat->price = prices[i];
    BoosterShopDialog* shop = OpenShop();
    const std::vector<BoosterController*> expected{Controller(1), Controller(3), Controller(2), Controller(0)};
    EXPECT_EQ(shop->boosterCtrs(), expected);
    const std::vector<engine::GameObject*> rows = Rows(shop);
    ASSERT_EQ(rows.size(), 4u);
    const char* shownPrices[] = {"100", "100", "200", "300"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->GetComponent<BoosterShopItemUI>()->boosterCtr(), expected[i]) << i;
        EXPECT_EQ(TextOf(rows[i], "Price"), shownPrices[i]) << i;
        EXPECT_EQ(SpriteOf(rows[i], "Icon"), expected[i]->stat->icon) << i;
        EXPECT_EQ(TextOf(rows[i], "Description"), expected[i]->stat->description) << i;
    }
}

TEST_F(BoosterShopDialogTest, TheShopHoldsTheGameWhileItShowsAndLetsItGoWhenClosed) {
    // The game has to be playing first; otherwise neither the pause nor the return to Playing
    // would prove anything.
    GameController::ChangeState(GameState::Playing);
    BoosterShopDialog* shop = OpenShop();
    EXPECT_EQ(GameController::state, GameState::Pausing);
    shop->Close();
    RunFrames(1);
    EXPECT_EQ(GameController::state, GameState::Playing);
}

TEST_F(BoosterShopDialogTest, ABoughtBoosterShowsItsCountdownUntilItEndsThenItsBuyButtonAndOneUpdate) {
    // Enough coins for the purchase, so that the test reaches the countdown.
    saveData->coin = 5000;
    BoosterController* booster = Controller(2);  // the cheapest of the catalog, listed first
    BoosterShopDialog* shop = OpenShop();
    engine::GameObject* row = RowOf(shop, booster);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shows(row, "BuyButton"));
    EXPECT_FALSE(Shows(row, "TimeArea"));

    Press(row, "BuyButton");
    // The price is taken exactly once: at a price of 300, for example, 4700 coins would be left.
    EXPECT_EQ(saveData->coin, 5000 - booster->stat->price);
    EXPECT_TRUE(booster->IsActive());
    row = RowOf(shop, booster);
    ASSERT_NE(row, nullptr) << "the rows are made again after the purchase";
    EXPECT_FALSE(Shows(row, "BuyButton"));
    EXPECT_TRUE(Shows(row, "TimeArea"));
    EXPECT_EQ(TextOf(shop->gameObject(), "CoinText"), Helper::BigCurrencyFormat(saveData->coin));

    // Come back when two seconds are left.
    shop->Close();
    RunFrames(1);
    // Moves the recorded start into the past instead of waiting. With a timeTrigger of 60, the
    // start would lie 58 seconds back, leaving 2 seconds to run.
    TimeActionHelper::SetActionTime(saveData->timeActions, booster->ActionName(),
                                    TimeActionHelper::GetCurrentTime() - (booster->stat->timeTrigger - 2));
    shop = OpenShop();
    row = RowOf(shop, booster);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shows(row, "TimeArea"));
    // Only the prefix is compared, so the test accepts 00:02 as well as 00:01 if a second has
    // passed meanwhile.
    EXPECT_EQ(TextOf(row, "Timer").substr(0, 4), "00:0");

    // Counting starts after the purchase and the reopening, so the total covers the end of the
    // booster and not the buying.
    CountPosts(GameplayAction::SKILL_BOOSTER_UPDATE);
    // Stops at the first frame without the countdown, and after 180 frames at the latest, so a
    // countdown that never ends fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 30 * 6 && Shows(row, "TimeArea"); ++frame) RunFrames(1);
    EXPECT_TRUE(Shows(row, "BuyButton")) << "the buy button is back when the countdown ends";
    EXPECT_FALSE(Shows(row, "TimeArea"));
    EXPECT_FALSE(booster->IsActive());
    EXPECT_EQ(posts, 1) << "the end of the booster is told once";
    // Sixty more frames would reveal an update that is posted again in every frame after the end.
    RunFrames(60);
    EXPECT_EQ(posts, 1);
}

TEST_F(BoosterShopDialogTest, WithoutEnoughCoinsNothingIsPaidAndTheOutOfCoinDialogTakesTheShopsPlace) {
    saveData->coin = 10;
    BoosterShopDialog* shop = OpenShop();
    // The Ref turns false once the dialog is destroyed, which the raw pointer cannot show.
    const engine::Ref<Dialog> held = shop;
    // The front row holds the cheapest booster, so if 10 coins do not pay for this one, they pay
    // for none.
    engine::GameObject* row = Rows(shop).front();
    // Taken before the press, because the row may go away together with the shop.
    BoosterController* booster = row->GetComponent<BoosterShopItemUI>()->boosterCtr();
    engine::LogCapture log;
    Press(row, "BuyButton");
    EXPECT_EQ(saveData->coin, 10);
    EXPECT_FALSE(booster->IsActive());
    // Either outcome proves that the dialog was asked for: with a template it shows and replaces
    // the shop, without one the request leaves an error in the log.
    if (manager->types()->Template(DialogType::OutOfCoin) != nullptr) {
        EXPECT_TRUE(manager->IsShowing(DialogType::OutOfCoin));
        EXPECT_FALSE(held) << "the out-of-coin dialog replaced the shop";
    } else {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No dialog template for type 12"))
            << "the out-of-coin dialog was asked for";
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
