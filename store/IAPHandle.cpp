/*
 * Stores what a purchase grants and then tells the player through a dialog that DialogDB supplies.
 * The two success paths save first, close the open dialog and schedule their message for
 * kResultDelay later, while failure and progress texts appear without that wait. A missing save
 * handler or dialog skips its own step and leaves the rest running.
 */
#include "store/IAPHandle.h"

#include "data/UserDataHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "framework/Timer.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"
#include "ui/RewardDialog.h"

namespace Corvane::Brasswing {

namespace {

void CloseCurrentDialog() {
    if (DialogDB* dialogs = DialogDB::Ins(); dialogs != nullptr && dialogs->current() != nullptr)
        dialogs->CloseCurrent();
}

}  // namespace

void IAPHandle::BuyItem(const IAPItem* item) {
    if (item == nullptr) return;
    const int amount = item->amount;
    m_buyingMessage = engine::TextFormat::Grouped(amount) + " Coins";
    if (UserDataHandler* save = UserDataHandler::Ins()) {
        save->CreditCoins(amount);
        save->SaveData();
    }
    CloseCurrentDialog();
    // The amount is captured by value because item need not outlive the delay.
    Timer::Schedule(this, kResultDelay, [this, amount] { ShowReward(amount); });
}

void IAPHandle::BuyNoAds() {
    if (UserDataHandler* save = UserDataHandler::Ins()) {
        save->setting.isNoAds = true;
        save->SaveData();
    }
    m_buyingMessage = kNoAdsMessage;
    CloseCurrentDialog();
    Timer::Schedule(this, kResultDelay, [this] { ShowMessage(m_buyingMessage); });
}

void IAPHandle::BuyFailed(const std::string& reason) {
    CloseCurrentDialog();
    ShowMessage(reason);
}

void IAPHandle::Proccessing() { ShowMessage(kProcessingMessage); }

void IAPHandle::ShowReward(int amount) {
    DialogDB* dialogs = DialogDB::Ins();
    if (dialogs == nullptr) return;
    // The cast gives null for an absent dialog and for one of another type; either way the coins
    // stay credited and just the display is skipped.
    auto* reward = dynamic_cast<RewardDialog*>(dialogs->GetDialog(DialogType::Reward));
    if (reward == nullptr) return;
    reward->AddCoinLine(amount);
    dialogs->Show(reward, ShowType::REPLACE_CURRENT);
}

void IAPHandle::ShowMessage(const std::string& text) {
    DialogDB* dialogs = DialogDB::Ins();
    if (dialogs == nullptr) return;
    Dialog* message = dialogs->GetDialog(DialogType::Message);
    if (message == nullptr) return;
    if (engine::Text* body = message->message()) body->SetText(text);
    dialogs->Show(message, ShowType::REPLACE_CURRENT);
}

}  // namespace Corvane::Brasswing
