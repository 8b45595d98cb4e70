/*
 * Sells the coin packs: Awake labels each pack and binds its button to PaymentCtrl, passing
 * AfterPay as the action for a paid order. AfterPay then moves the coins into the save data and
 * swaps the shop for the reward dialog. The client is looked up at each click, so it need not
 * exist when Awake runs.
 */
#include "store/ShopManager.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/PaymentCtrl.h"
#include "ui/DialogDB.h"
#include "ui/RewardDialog.h"

using Corvane::Brasswing::DialogDB;
using Corvane::Brasswing::DialogType;
using Corvane::Brasswing::RewardDialog;
using Corvane::Brasswing::ShowType;
using Corvane::Brasswing::UserDataHandler;

ShopManager* ShopManager::instance() {
    if (!engine::Runtime::Exists()) return nullptr;
    return static_cast<ShopManager*>(engine::Runtime::Current().Instance<ShopManager>());
}

void ShopManager::AfterPay(int coin) {
    if (UserDataHandler* data = UserDataHandler::Ins()) {
        // Credited before saving, so the save includes the new coins, and both come before any
        // dialog work.
        data->CreditCoins(coin);
        data->SaveData();
    }
    if (DialogDB* dialogs = DialogDB::Ins()) {
        dialogs->CloseCurrent();
        if (auto* reward = dynamic_cast<RewardDialog*>(dialogs->GetDialog(DialogType::Reward))) {
            reward->AddCoinRewardItem(coin);
            dialogs->Show(reward, ShowType::REPLACE_CURRENT);
        }
    }
    if (txt_depositSuccessCoinAmount) txt_depositSuccessCoinAmount->SetText(std::to_string(coin));
}

void ShopManager::Awake() {
    engine::Runtime::Current().SetInstance<ShopManager>(this);
    for (const ShopBtn& pack : shopBtns) {
        if (pack.btn) {
            pack.btn->onClick.RemoveAllListeners();
            // Price and coin are copied into the listener, since the loop's reference to the pack
            // must not be relied on when a click comes later.
            pack.btn->onClick += [this, price = pack.price, coin = pack.coin] {
                PaymentCtrl* client = PaymentCtrl::instance();
                if (client == nullptr) return;
                client->OpenPurchasePanel(price, coin, [this, coin] { AfterPay(coin); });
            };
        }
        if (pack.txt_price) pack.txt_price->SetText("$" + std::to_string(pack.price));
        if (pack.txt_coin) pack.txt_coin->SetText("+" + std::to_string(pack.coin));
    }
    if (btn_depositSuccessClose) {
        btn_depositSuccessClose->onClick += [this] { PaymentCtrl::SetShown(obj_depositSuccessPanel, false); };
    }
}
