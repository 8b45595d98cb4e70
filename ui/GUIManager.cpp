/*
 * Turns game events into what the level's interface shows: wave and coin texts, the progress bar,
 * skill and booster drawers, and dialogs. RegisterEvents ties each event to a small On... handler,
 * which passes the event's payload on or ignores it and calls the public method that does the
 * drawing. Wave payloads arrive as std::any and go through ReadWave, while coins and progress are
 * read fresh from the save and the game controller. Dialogs are made by DialogDB and shown when no
 * other has focus. Widgets are held by reference and skipped when absent.
 */
#include "ui/GUIManager.h"

#include "board/NodeItem.h"
#include "combat/ChickenController.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "level/Vorn_WaveController.h"
#include "level/Vorn_WaveControllerTemplate.h"
#include "progression/ChestController.h"
#include "ui/ActiveBoosterDrawer.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"
#include "ui/GunUnlockedDialog.h"
#include "ui/ImageFilled.h"
#include "ui/SkillCollectedDrawer.h"
#include "ui/TweenUltis.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

namespace Corvane::Brasswing {

namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;
using Vornhold::Vorn_WaveController;
using Vornhold::Vorn_WaveControllerTemplate;

// index counts from zero; count is the total number of waves.
struct WaveCount {
    int index = 0;
    int count = 0;
};

// The running controller (WAVE_BEGIN) or the level's template (Starting); nothing else.
std::optional<WaveCount> ReadWave(const std::any& wave) {
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, so a payload holding a const pointer would not be recognised. The second test
    // covers a payload of the right type that holds null.
    if (const auto* live = std::any_cast<Vorn_WaveController*>(&wave); live != nullptr && *live != nullptr)
        return WaveCount{(*live)->CurrentWaveIndex(), static_cast<int>((*live)->waves.size())};
    using Template = std::shared_ptr<const Vorn_WaveControllerTemplate>;
    if (const auto* made = std::any_cast<Template>(&wave); made != nullptr && *made != nullptr)
        return WaveCount{(*made)->CurrentWaveIndex(), (*made)->WaveCount()};
    // Callers leave their text as it was when there is nothing to read.
    return std::nullopt;
}

// The index is shown from one: index 0 of 5 waves gives "WAVE 1 - 5".
std::string WaveText(const WaveCount& wave) { return fmt::format("WAVE {} - {}", wave.index + 1, wave.count); }

}  // namespace

void GUIManager::DrawCollectedSkillItems() {
    if (SkillCollectedDrawer* drawer = m_collectedSkillDrawer.Get()) drawer->Draw();
}

void GUIManager::DrawActiveBoosters() {
    if (ActiveBoosterDrawer* drawer = m_activeBoosterDrawer.Get()) drawer->Draw();
}

void GUIManager::OpenChestDialog() {
    const ChestController* chests = ChestController::Ins();
    // With no chest manager, no current chest or none remaining, the request is dropped before a
    // dialog is made.
    if (chests == nullptr || chests->CurrentChest() == nullptr || chests->ChestRemaining() <= 0) return;
    ShowDialog(DialogType::OpenChest);
}

void GUIManager::OpenBoosterDialog() { ShowDialog(DialogType::BoosterShop); }

// A completed level opens the bonus dialog, not the one of type LevelCompleted.
void GUIManager::ShowLevelCompletedDialog() { ShowDialog(DialogType::ClaimLevelBonus); }

void GUIManager::ShowLevelFailedDialog() { ShowDialog(DialogType::LevelFailed); }

// Accepts both payloads of ReadWave, so the counter can be filled from the template at Starting,
// with no running controller in the payload.
void GUIManager::UpdateWaveCounting(const std::any& wave) {
    engine::Text* counter = m_waveCountingTxt.Get();
    const std::optional<WaveCount> read = ReadWave(wave);
    if (counter == nullptr || !read) return;
    counter->SetText(WaveText(*read));
    TweenUltis::ScaleBlink(counter->transform(), {1.0f, 1.0f, 1.0f}, {1.2f, 1.2f, 1.2f}, 0.2f, false);
}

void GUIManager::UpdateWaveCountingAnim(const std::any& wave) {
    engine::Text* text = m_waveCountingAnimTxt.Get();
    const std::optional<WaveCount> read = ReadWave(wave);
    if (text == nullptr || !read) return;
    text->SetText(WaveText(*read));
    // Without a separate banner object the text's own object is moved and switched instead.
    engine::GameObject* banner = m_waveBanner ? m_waveBanner.Get() : text->gameObject();
    // Switched on first, because the last callback of the previous run left it inactive.
    banner->SetActive(true);
    // The callbacks can run after the banner has been destroyed, for instance by a scene change.
    // They capture this reference rather than a raw pointer or this, and test it before use.
    const engine::Ref<engine::GameObject> shown = banner;
    TweenUltis::LineMoveInOut(
        banner->GetComponent<engine::RectTransform>(), {0.0f, 200.0f}, 0.5f, false,
        [shown] {
            if (shown)
                TweenUltis::ScaleBlink(shown->transform(), {1.0f, 1.0f, 1.0f}, {1.25f, 1.25f, 1.25f}, 0.3f, false);
        },
        [shown] {
            if (shown) shown->SetActive(false);
        });
}

void GUIManager::UpdateWaveProgress(const std::any& wave) {
    // Progress exists just for a running controller; a template payload is ignored here, unlike in
    // ReadWave.
    const auto* live = std::any_cast<Vorn_WaveController*>(&wave);
    if (live == nullptr || *live == nullptr) return;
    if (ImageFilled* progress = m_waveProgress.Get()) progress->UpdateValue((*live)->WaveProgress(), false);
}

void GUIManager::UpdateCoinCounting() {
    engine::Text* coins = m_coinCountingTxt.Get();
    const UserDataHandler* save = UserDataHandler::Ins();
    if (coins == nullptr || save == nullptr) return;
    // Taken from the save and not from an event, which lets one handler serve purchases, rewards
    // and level start alike.
    coins->SetText(Helper::BigCurrencyFormat(static_cast<double>(save->coin)));
}

void GUIManager::ShowGunUnlockedDialog(const NodeItem* nodeItem) {
    if (nodeItem == nullptr) return;
    // Refused while another dialog has focus: the unlock then goes unannounced, and no
    // dialog is made for nothing.
    if (const DialogDB* dialogs = DialogDB::Ins(); dialogs != nullptr && dialogs->IsShowing()) return;
    Dialog* dialog = MakeDialog(DialogType::GunUnlocked);
    if (dialog == nullptr) return;
    // If the dialog is of another class it is still shown, but with the contents of its layout.
    if (auto* view = dynamic_cast<GunUnlockedDialog*>(dialog)) {
        const ChickenController* chicken = nodeItem->ChickenCtr();
        // The dialog gets the id counted from one, so Id() 4 is passed as 5. An item without a
        // chicken passes an empty preview name.
        view->UpdateUI(chicken != nullptr ? chicken->ChickenPreview() : std::string{}, nodeItem->Id() + 1);
    }
    if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
}

// Removal walks the same list as registration, so the two can never drift apart.
void GUIManager::RegisterEvents() {
    // A second call would add every callback again, and each event would then be handled twice.
    if (m_registered) return;
    m_registered = true;
    // The callbacks are kept in members so that UnregisterEvents can hand the dispatcher the same
    // ones.
    m_OnGunUnlocked = ActionCallback::Bind<&GUIManager::OnGunUnlocked>(this);
    m_OnBuyingBooster = ActionCallback::Bind<&GUIManager::OnBuyingBooster>(this);
    m_OnUpdateCoin = ActionCallback::Bind<&GUIManager::OnUpdateCoin>(this);
    m_OnDrawSkillCollected = ActionCallback::Bind<&GUIManager::OnDrawSkillCollected>(this);
    m_OnWaveTxtUpdate = ActionCallback::Bind<&GUIManager::OnWaveTxtUpdate>(this);
    m_OnWaveBegin = ActionCallback::Bind<&GUIManager::OnWaveBegin>(this);
    m_OnLevelCompleted = ActionCallback::Bind<&GUIManager::OnLevelCompleted>(this);
    m_OnLevelFailed = ActionCallback::Bind<&GUIManager::OnLevelFailed>(this);
    m_OnEnemyDie = ActionCallback::Bind<&GUIManager::OnEnemyDie>(this);
    // The id is generic because the events come from three enums: GameplayAction, GameState and
    // EnemyAction.
    const auto add = [this](auto id, const ActionCallback& callback) {
        ActionManagerExtension::RegisterActionEvent(this, id, callback);
    };
    add(GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
    add(GameplayAction::BUY_BOOSTER, m_OnBuyingBooster);
    add(GameplayAction::BUY_GUN, m_OnUpdateCoin);
    add(GameplayAction::UPGRADE_GUN, m_OnUpdateCoin);
    add(GameplayAction::SKILL_BOOSTER_UPDATE, m_OnUpdateCoin);
    add(GameplayAction::REWARD_DIALOG_CLOSED, m_OnUpdateCoin);
    add(GameplayAction::UPDATE_COIN, m_OnUpdateCoin);
    // Starting is registered three times with different callbacks, for coins, drawers and wave
    // text; each needs its own removal.
    add(GameState::Starting, m_OnUpdateCoin);
    add(GameplayAction::UPGRADE_SHEILD, m_OnUpdateCoin);
    add(GameplayAction::REPAIR_SHIELD, m_OnUpdateCoin);
    add(GameState::Starting, m_OnDrawSkillCollected);
    add(GameState::Starting, m_OnWaveTxtUpdate);
    add(GameplayAction::WAVE_BEGIN, m_OnWaveBegin);
    add(GameState::Completed, m_OnLevelCompleted);
    add(GameState::Gameover, m_OnLevelFailed);
    add(EnemyAction::DIE, m_OnEnemyDie);
}

void GUIManager::UnregisterEvents() {
    if (!m_registered) return;
    // Reset before the dispatcher is looked up, so a later RegisterEvents works even when this
    // call returns early.
    m_registered = false;
    // Nothing is registered anywhere once the dispatcher has gone (the game is closing).
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    const auto remove = [this](auto id, const ActionCallback& callback) {
        ActionManagerExtension::RemoveActionEvent(this, id, callback);
    };
    // Each line pairs with an add call in RegisterEvents, with the same id and callback. A new
    // event needs a line in both places, or its callback stays registered after this object has
    // stopped listening.
    remove(GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
    remove(GameplayAction::BUY_BOOSTER, m_OnBuyingBooster);
    remove(GameplayAction::BUY_GUN, m_OnUpdateCoin);
    remove(GameplayAction::UPGRADE_GUN, m_OnUpdateCoin);
    remove(GameplayAction::SKILL_BOOSTER_UPDATE, m_OnUpdateCoin);
    remove(GameplayAction::REWARD_DIALOG_CLOSED, m_OnUpdateCoin);
    remove(GameplayAction::UPDATE_COIN, m_OnUpdateCoin);
    remove(GameState::Starting, m_OnUpdateCoin);
    remove(GameplayAction::UPGRADE_SHEILD, m_OnUpdateCoin);
    remove(GameplayAction::REPAIR_SHIELD, m_OnUpdateCoin);
    remove(GameState::Starting, m_OnDrawSkillCollected);
    remove(GameState::Starting, m_OnWaveTxtUpdate);
    remove(GameplayAction::WAVE_BEGIN, m_OnWaveBegin);
    remove(GameState::Completed, m_OnLevelCompleted);
    remove(GameState::Gameover, m_OnLevelFailed);
    remove(EnemyAction::DIE, m_OnEnemyDie);
}

void GUIManager::ShowDialog(DialogType type) {
    Dialog* dialog = MakeDialog(type);
    DialogDB* dialogs = DialogDB::Ins();
    if (dialog == nullptr || dialogs == nullptr) return;
    // Show takes over the new dialog: if another has focus it destroys this one, so the request is
    // dropped and not queued.
    dialogs->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
}

Dialog* GUIManager::MakeDialog(DialogType type) const {
    DialogDB* dialogs = DialogDB::Ins();
    return dialogs != nullptr ? dialogs->GetDialog(type) : nullptr;
}

void GUIManager::OnGunUnlocked(const std::any& param) {
    // A payload of another type, or a null item, ends as null and ShowGunUnlockedDialog ignores
    // it.
    const auto* item = std::any_cast<NodeItem*>(&param);
    ShowGunUnlockedDialog(item != nullptr ? *item : nullptr);
}

void GUIManager::OnDrawSkillCollected(const std::any&) {
    DrawCollectedSkillItems();
    DrawActiveBoosters();
}

void GUIManager::OnBuyingBooster(const std::any&) { DrawActiveBoosters(); }

void GUIManager::OnUpdateCoin(const std::any&) { UpdateCoinCounting(); }

void GUIManager::OnWaveTxtUpdate(const std::any& param) { UpdateWaveCounting(param); }

void GUIManager::OnWaveBegin(const std::any& param) {
    UpdateWaveCountingAnim(param);
    // The bar is read from the game controller and not from param, by the same path as after an
    // enemy's death.
    UpdateCurrentWaveProgress();
    UpdateWaveCounting(param);
}

void GUIManager::OnLevelCompleted(const std::any&) { ShowLevelCompletedDialog(); }

void GUIManager::OnLevelFailed(const std::any&) { ShowLevelFailedDialog(); }

// The event's payload is not needed: the progress is asked of the current wave again after each
// death.
void GUIManager::OnEnemyDie(const std::any&) { UpdateCurrentWaveProgress(); }

void GUIManager::UpdateCurrentWaveProgress() {
    const GameController* controller = GameController::Ins();
    if (controller == nullptr || controller->CurWave() == nullptr) return;
    // Wrapped because UpdateWaveProgress takes an event payload. It recognises nothing but a
    // Vorn_WaveController pointer, so if CurWave came to return another pointer type, the bar
    // would stop moving without an error.
    UpdateWaveProgress(std::any(controller->CurWave()));
}

}  // namespace Corvane::Brasswing
