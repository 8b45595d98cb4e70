/*
 * Shows the level bonus and pays it once, through either of two paths that meet in ClaimHandle.
 * The plain claim goes there directly, while the double claim only requests a video and arrives
 * later through the ad layer's reward event. That event is listened to from Show until a claim or
 * a disable. After paying, the reward dialog replaces this one and its closing leads to the
 * level-complete dialog.
 */
#include "ui/ClaimLevelBonusDialog.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Helper.h"
#include "level/GameController.h"
#include "ui/DialogDB.h"
#include "ui/RewardDialog.h"
#include "ui/UiSeams.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Corvane::Brasswing {
namespace {

// A rebuilt action names the same method and dialog, which is what lets RemoveListener find the
// one added earlier.
engine::Action<> DoubleListener(ClaimLevelBonusDialog* dialog) {
    return engine::Action<>::Bind<&ClaimLevelBonusDialog::ClaimDoubleEvent>(dialog);
}

}  // namespace

void ClaimLevelBonusDialog::Awake() {
    Dialog::Awake();
    m_bonusAmountTxt = FindText("BonusAmount");
    if (engine::Button* claim = FindButton("Claim"))
        claim->onClick.AddListener(engine::Action<>::Bind<&ClaimLevelBonusDialog::ClaimBtnEvent>(this));
    if (engine::Button* twice = FindButton("ClaimDouble"))
        twice->onClick.AddListener(engine::Action<>::Bind<&ClaimLevelBonusDialog::ClaimDouble>(this));
}

void ClaimLevelBonusDialog::Show() {
    Dialog::Show();
    // The base Show does nothing once the dialog has closed; without this test a closed dialog
    // would listen for ads again.
    if (!IsShowing()) return;
    // The completion has already moved the save on to the next level, so its id is the
    // number of the level just cleared.
    if (const UserDataHandler* saveData = UserDataHandler::Ins(); saveData != nullptr && title() != nullptr)
        title()->SetText(fmt::format(kTitleFormat, saveData->curLevelId));
    if (engine::Text* bonus = m_bonusAmountTxt.Get()) {
        const GameController* controller = GameController::Ins();
        bonus->SetText(Helper::BigCurrencyFormat(controller != nullptr ? controller->LevelCoinBonus() : 0));
    }
    if (IAdsController* ads = UiSeams::Ads()) {
        // Show can run again after Hide, so the old listener goes first and one reward event makes
        // one call.
        ads->OnUserReward().RemoveListener(DoubleListener(this));
        ads->OnUserReward().AddListener(DoubleListener(this));
    }
}

void ClaimLevelBonusDialog::ClaimBtnEvent() { ClaimHandle(1); }

void ClaimLevelBonusDialog::ClaimDouble() {
    if (m_claimed || !IsShowing()) return;
    // Nothing is paid here and m_claimed stays false, so a plain claim is still possible until the
    // reward event comes.
    if (IAdsController* ads = UiSeams::Ads()) ads->ShowRewardedVideo();
}

void ClaimLevelBonusDialog::ClaimDoubleEvent() { ClaimHandle(2); }

void ClaimLevelBonusDialog::ClaimHandle(int multiplier) {
    // One bonus per level: a second press in the same frame, or a late ad reward, pays nothing.
    if (m_claimed || !IsShowing()) return;
    // Set before paying and before other dialogs are called, so a claim made from inside those
    // calls stops at the test above.
    m_claimed = true;
    StopListeningToAds();
    GameController* controller = GameController::Ins();
    if (controller != nullptr) controller->ClaimLevelBonus(multiplier);
    DialogDB* manager = DialogDB::Ins();
    auto* reward = manager != nullptr ? dynamic_cast<RewardDialog*>(manager->GetDialog(DialogType::Reward)) : nullptr;
    if (reward == nullptr) return;
    // The product is taken in 64 bits and then capped for the int parameter: 1,500,000,000 doubled
    // is 3,000,000,000 and is passed on as 2,147,483,647.
    const std::int64_t paid = std::int64_t{multiplier} * (controller != nullptr ? controller->LevelCoinBonus() : 0);
    reward->AddCoinRewardItem(static_cast<int>(std::min<std::int64_t>(paid, INT_MAX)));
    manager->Show(reward, ShowType::REPLACE_CURRENT);
    reward->onDialogCompleteClosed.RemoveAllListeners();
    // Captures nothing and looks the manager up afresh, because this dialog may be gone by the
    // time the reward closes.
    reward->onDialogCompleteClosed.AddListener([] {
        if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(DialogType::LevelCompleted, ShowType::REPLACE_CURRENT);
    });
    // Ends the controller's repeating completion check.
    if (controller != nullptr) controller->CancelInvoke();
}

void ClaimLevelBonusDialog::OnDisable() { StopListeningToAds(); }

void ClaimLevelBonusDialog::StopListeningToAds() {
    if (IAdsController* ads = UiSeams::Ads()) ads->OnUserReward().RemoveListener(DoubleListener(this));
}

}  // namespace Corvane::Brasswing
