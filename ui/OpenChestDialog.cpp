/*
 * Sells the opening of the current chest and shows its price, the player's coins and the chests
 * left. The coin button and the ad reward both end in TryOpenChest, which asks the chest
 * controller to open a chest and then takes over the price of the one now current. Only the coin
 * path pays, and it saves the payment before opening. The texts are written in Show alone, so a
 * new price is seen at the next Show.
 */
#include "ui/OpenChestDialog.h"

#include "data/UserDataHandler.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "framework/Helper.h"
#include "level/GameController.h"
#include "progression/ChestController.h"
#include "ui/DialogList.h"
#include "ui/UiSeams.h"

namespace Corvane::Brasswing {

void OpenChestDialog::Show() {
    Dialog::Show();
    // OnDestroy reads this to decide whether the game must be set playing again.
    m_wasShown = true;
    const UserDataHandler* saveData = UserDataHandler::Ins();
    if (engine::Text* price = m_openPriceTxt.Get()) price->SetText(Helper::BigCurrencyFormat(m_openPrice));
    if (engine::Text* coins = m_coinCountingTxt.Get(); coins != nullptr && saveData != nullptr)
        coins->SetText(Helper::BigCurrencyFormat(saveData->coin));
    const ChestController* chests = m_chestController.Get();
    if (engine::Text* remaining = m_chestAmountRemainingTxt.Get(); remaining != nullptr && chests != nullptr)
        remaining->SetText("x" + engine::TextFormat::Grouped(chests->ChestRemaining()));
}

void OpenChestDialog::OpenChestUseCoin() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || !saveData->IsEnoughCoin(m_openPrice)) return;
    // TryOpenChest may change m_openPrice, so the amount paid is kept apart for the refund. With
    // 120 coins and a price of 50, 70 are saved, and a failed opening saves 120 again.
    const int paid = m_openPrice;
    if (!saveData->SpendCoins(paid)) return;
    saveData->SaveData();
    if (TryOpenChest()) return;
    // The chest stayed queued (nothing to show its reward in, say): the price goes back.
    engine::Log::Warning("[Chest] The chest could not be opened; its price is given back");
    saveData->CreditCoins(paid);
    saveData->SaveData();
}

void OpenChestDialog::OpenChestUseAds() {
    // This opens nothing itself: the chest opens when the reward event calls OpenChest.
    if (IAdsController* ads = UiSeams::Ads()) ads->ShowRewardedVideo();
}

void OpenChestDialog::OpenChest() { TryOpenChest(); }

bool OpenChestDialog::TryOpenChest() {
    ChestController* chests = m_chestController.Get();
    if (chests == nullptr) return false;
    bool opened = false;
    // The callback writes to a local variable by reference, so it must run before OpenChest
    // returns and must not be kept for later.
    chests->OpenChest([&opened] { opened = true; });
    // Refreshed after a failure too; the price then is that of whichever chest is current.
    UpdateOpenPrice();
    return opened;
}

void OpenChestDialog::UpdateOpenPrice() {
    const ChestController* chests = m_chestController.Get();
    // With no current chest the last price stays.
    if (const ChestUserData* chest = chests != nullptr ? chests->CurrentChest() : nullptr)
        m_openPrice = chest->openPrice;
}

void OpenChestDialog::Awake() {
    Dialog::Awake();
    m_openPriceTxt = DialogList::Find<engine::Text>(*transform(), kOpenPrice);
    m_coinCountingTxt = DialogList::Find<engine::Text>(*transform(), kCoinText);
    m_chestAmountRemainingTxt = DialogList::Find<engine::Text>(*transform(), kRemaining);
    if (auto* coin = DialogList::Find<engine::Button>(*transform(), kCoinButton))
        coin->onClick.AddListener(engine::Action<>::Bind<&OpenChestDialog::OpenUseCoin>(this));
    if (auto* video = DialogList::Find<engine::Button>(*transform(), kVideoButton))
        video->onClick.AddListener(engine::Action<>::Bind<&OpenChestDialog::OpenChestUseAds>(this));
    m_chestController = ChestController::Ins();
    // Needs the controller set just above, and must precede the first Show, which prints the
    // price.
    UpdateOpenPrice();
    if (IAdsController* ads = UiSeams::Ads()) {
        ads->OnUserReward().AddListener(engine::Action<>::Bind<&OpenChestDialog::OpenChest>(this));
        m_listensForRewards = true;
    }
}

// Not while hidden beneath the stacked reward: only an active dialog runs its frames.
void OpenChestDialog::Update() { GameController::ChangeState(GameState::Pausing); }

void OpenChestDialog::OnDestroy() {
    // Removes only what Awake added. The ad controller is fetched again because it may be gone by
    // now, and a listener left behind would call into a destroyed dialog.
    if (m_listensForRewards) {
        if (IAdsController* ads = UiSeams::Ads())
            ads->OnUserReward().RemoveListener(engine::Action<>::Bind<&OpenChestDialog::OpenChest>(this));
    }
    // A dialog refused before it ever showed never held the game either.
    if (m_wasShown) GameController::ChangeState(GameState::Playing);
}

}  // namespace Corvane::Brasswing
