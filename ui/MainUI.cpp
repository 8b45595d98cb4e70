/*
 * Runs the main menu: each button opens its dialog through the shared Open, and the coin counter
 * is rewritten from the save data on coin events. Awake finds the text and wires the buttons,
 * OnEnable registers for the events, and Start posts a coin update of its own. OnDisable removes
 * this object's registrations, so a disabled menu no longer reacts to coin changes.
 */
#include "ui/MainUI.h"

#include "data/UserDataHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "progression/ChestController.h"
#include "ui/DialogDB.h"
#include "ui/DialogList.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// Coins change from the dialogs opened over the menu (a claimed quest, an opened chest, a
// booster): the counter follows each change, not only the closing reward dialog.
constexpr GameplayAction kCoinEvents[] = {GameplayAction::REWARD_DIALOG_CLOSED, GameplayAction::BUY_BOOSTER,
                                          GameplayAction::UPDATE_COIN};

void MainUI::PlayGame() { Open(DialogType::LevelSelection); }

void MainUI::OpenIAPShopDialog() { Open(DialogType::IAPShop); }

void MainUI::OpenBoosterDialog() { Open(DialogType::BoosterShop); }

void MainUI::OpenQuestDialog() { Open(DialogType::Quest); }

void MainUI::OpenRateUsDialog() { Open(DialogType::RateUs); }

void MainUI::OpenChestDialog() {
    const ChestController* chests = ChestController::Ins();
    // The count is checked as well as the current chest, so the dialog does not open with nothing
    // left to open.
    if (chests == nullptr || chests->CurrentChest() == nullptr || chests->ChestRemaining() <= 0) return;
    Open(DialogType::OpenChest);
}

void MainUI::OpenSettingDialog() { Open(DialogType::Setting); }

void MainUI::UpdateCoinCounting() {
    engine::Text* text = m_coinCountingTxt.Get();
    const UserDataHandler* saveData = UserDataHandler::Ins();
    // With no text or no save data the counter keeps what it last showed.
    if (text != nullptr && saveData != nullptr) text->SetText(Helper::BigCurrencyFormat(saveData->coin));
}

void MainUI::RegisterEvents() {
    // The callback is kept in a member because UnregisterEvents must hand over the same one for
    // its removal.
    m_OnItemUpdateCoin = ActionEventDispatcher::ActionCallback::Bind<&MainUI::OnItemUpdateCoin>(this);
    for (GameplayAction event : kCoinEvents)
        ActionManagerExtension::RegisterActionEvent(this, event, m_OnItemUpdateCoin);
}

void MainUI::UnregisterEvents() {
    for (GameplayAction event : kCoinEvents) ActionManagerExtension::RemoveActionEvent(this, event, m_OnItemUpdateCoin);
}

void MainUI::Awake() {
    m_coinCountingTxt = DialogList::Find<engine::Text>(*transform(), kCoinText);
    WireButton(kPlayButton, &MainUI::PlayGame);
    WireButton(kCoinShopButton, &MainUI::OpenIAPShopDialog);
    WireButton(kBoosterShopButton, &MainUI::OpenBoosterDialog);
    WireButton(kQuestButton, &MainUI::OpenQuestDialog);
    WireButton(kRateButton, &MainUI::OpenRateUsDialog);
    WireButton(kChestButton, &MainUI::OpenChestDialog);
    WireButton(kSettingsButton, &MainUI::OpenSettingDialog);
    UpdateCoinCounting();
}

void MainUI::OnEnable() {
    // The audio registers ahead of the music request in Start; it must be installed by now, or
    // both calls are skipped.
    if (IMenuAudio* audio = m_audio.Get()) audio->RegisterEvents();
    RegisterEvents();
}

void MainUI::Start() {
    if (IMenuAudio* audio = m_audio.Get()) audio->PlayMenuMusic();
    // The event goes through the dispatcher, so other listeners for coin changes hear it too, not
    // only this counter.
    ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_COIN);
}

// The audio's registrations stay: the audio keeps listening through the next scene.
void MainUI::OnDisable() { UnregisterEvents(); }

void MainUI::OnItemUpdateCoin(const std::any& param) {
    (void)param;
    // The event's value is ignored: the save data is the one source of the amount, so the events
    // may carry different parameters or none.
    UpdateCoinCounting();
}

void MainUI::WireButton(std::string_view name, void (MainUI::*open)()) {
    auto* button = DialogList::Find<engine::Button>(*transform(), name);
    // A layout without this button leaves it unwired, and the other buttons still work.
    if (button == nullptr) return;
    // The member pointer is captured by value, since the parameter is gone by the time of a press.
    button->onClick.AddListener([this, open] { (this->*open)(); });
}

void MainUI::Open(DialogType type) {
    if (DialogDB* manager = DialogDB::Ins()) manager->Show(type, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
}

}  // namespace Corvane::Brasswing
