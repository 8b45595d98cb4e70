/*
 * Fills the shop with one row per booster and handles buying. Show pauses the game and fixes the
 * order by price, and UpdateUI then rebuilds the coin text and all rows in that order. A purchase
 * goes through DataGroup, which answers through one of two callbacks: one refreshes the shop, the
 * other opens the out-of-coin dialog.
 */
#include "ui/BoosterShopDialog.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Helper.h"
#include "level/GameController.h"
#include "skills/BoosterManager.h"
#include "ui/BoosterShopItemUI.h"
#include "ui/DialogDB.h"
#include "ui/DialogList.h"

#include <algorithm>

namespace Corvane::Brasswing {

// The stored references do not keep controllers alive, so any that have gone since Show are left
// out.
std::vector<BoosterController*> BoosterShopDialog::boosterCtrs() const {
    std::vector<BoosterController*> shown;
    for (const auto& controller : m_boosterCtrs) {
        if (BoosterController* live = controller.Get()) shown.push_back(live);
    }
    return shown;
}

void BoosterShopDialog::Show() {
    Dialog::Show();
    // Paired with RevertState in OnDisable, which ends this pause.
    GameController::ChangeState(GameState::Pausing);
    m_boosterCtrs.clear();
    if (const BoosterManager* manager = BoosterManager::Ins()) {
        for (const auto& controller : manager->boosterControllers) {
            // Null entries are dropped here because the price comparison below uses its
            // controllers unchecked. Prices 300, 100, 300 come out as 100, 300, 300, with the two
            // equal ones in their first order.
            if (controller) m_boosterCtrs.push_back(controller);
        }
    }
    // Equal prices keep the manager's order.
    std::stable_sort(m_boosterCtrs.begin(), m_boosterCtrs.end(),
                     [](const auto& a, const auto& b) { return a.Get()->BoosterPrice() < b.Get()->BoosterPrice(); });
    UpdateUI();
}

// Also runs after a purchase, which is why it clears the list first. The order is not sorted again
// until the next Show.
void BoosterShopDialog::UpdateUI() {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    if (engine::Text* coins = m_coinCountingTxt.Get(); coins != nullptr && saveData != nullptr)
        coins->SetText(Helper::BigCurrencyFormat(saveData->coin));
    engine::RectTransform* grid = m_gridRoot.Get();
    DialogList::Clear(grid);
    for (BoosterController* controller : boosterCtrs()) {
        engine::GameObject* made = DialogList::AddRow(grid, BoosterShopItemUI::kLayout);
        if (made == nullptr) return;
        auto* row = made->AddComponent<BoosterShopItemUI>();
        // Must run before the button is asked for: it looks up the row's elements even if the row
        // has not woken yet.
        row->UpdateUI(controller);
        if (engine::Button* buy = row->buyingBtn()) {
            buy->onClick.RemoveAllListeners();
            // The press can come much later, so the listener holds a Ref. If the controller has
            // gone by then, it passes null and the purchase is ignored.
            const engine::Ref<BoosterController> bought = controller;
            buy->onClick.AddListener([this, bought] { BuyBoosterBtnEvent(bought.Get()); });
        }
    }
}

void BoosterShopDialog::BuyBoosterBtnEvent(BoosterController* controller) {
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr || controller == nullptr) return;
    // The first callback rebuilds every row, so the bought booster changes from its button to its
    // countdown.
    catalog->BuyBooster(
        controller, [this] { UpdateUI(); }, [this] { ShowOutOfCoinDialog(); });
}

void BoosterShopDialog::ShowOutOfCoinDialog() {
    if (DialogDB* manager = DialogDB::Ins()) manager->Show(DialogType::OutOfCoin, ShowType::REPLACE_CURRENT);
}

void BoosterShopDialog::Awake() {
    Dialog::Awake();
    m_gridRoot = DialogList::Content(*transform(), kList);
    m_coinCountingTxt = DialogList::Find<engine::Text>(*transform(), kCoinText);
}

// Hidden beneath another dialog or closed: the game goes back to what it was doing.
void BoosterShopDialog::OnDisable() { GameController::RevertState(); }

}  // namespace Corvane::Brasswing
