/*
 * Opens the coin shop from the menu test scene and checks what a player would notice: the game
 * state, the texts on the rows and the effect of the buttons. Its single test follows the shop
 * from opening to closing, so each step relies on the state the step before it left. Rows are
 * compared by index with the project's own coin packs, which checks their order together with
 * their content.
 */
#include "level/GameController.h"
#include "tests/ui/MenuDialogTestScene.h"
#include "ui/IAPDialog.h"
#include "ui/IAPItemUI.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class IAPDialogTest : public test_kit::MenuDialogTestScene {};

TEST_F(IAPDialogTest, TheShopListsTheCoinPacksInOrderAndHoldsTheGameUntilItCloses) {
    GameController::ChangeState(GameState::Playing);
    Dialog* shop = Open(DialogType::IAPShop, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    ASSERT_NE(dynamic_cast<IAPDialog*>(shop), nullptr);
    EXPECT_EQ(GameController::state, GameState::Pausing);
    RunFrames(1);
    const std::vector<engine::GameObject*> rows = Rows(shop);
    const auto& packs = manager->types()->coinPacks->items;
    ASSERT_EQ(rows.size(), packs.size());
    // The store's payment screen sells them in whole dollars (store/coin_shop.json).
    const char* const prices[] = {"$1", "$5", "$10", "$20", "$40"};
    // The prices are written by hand, so a sixth pack stops the test here instead of letting the
    // loop read past the fifth price.
    ASSERT_EQ(rows.size(), std::size(prices));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(TextOf(rows[i], "Amount"), "+" + std::to_string(packs[i].amount)) << i;
        EXPECT_EQ(TextOf(rows[i], "Price"), prices[i]) << i;
        EXPECT_EQ(rows[i]->GetComponent<IAPItemUI>()->item().id, packs[i].id) << i;
        EXPECT_NE(rows[i]->GetComponent<IAPItemUI>()->buyBtn(), nullptr) << i;
    }
    Press(rows.front(), "BuyButton");
    EXPECT_EQ(manager->current(), shop) << "without payment settings the packs are not sold";

    Press(shop->gameObject(), "Close");
    EXPECT_EQ(GameController::state, GameState::Playing);
}

}  // namespace
}  // namespace Corvane::Brasswing
