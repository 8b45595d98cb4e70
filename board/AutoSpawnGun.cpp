/*
 * Runs a repeating countdown that ends in an automatic purchase. Init loads the saved switch and
 * the unlocked types at level start, Update counts down, and SpawnGun picks a type, pays for it
 * and has the board place it. A merge that yields a new type reaches this class as GUN_UNLOCKED
 * and leads to a delayed rebuild of the list SpawnGun buys from. The price records are shared with
 * the catalog, so a price change made here shows there too.
 */
#include "board/AutoSpawnGun.h"

#include "board/BoardController.h"
#include "board/NodeItem.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameController.h"
#include "level/GameState.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// Written as a negated comparison so that NaN is refused as well; Progress divides by this value.
// A countdown already running is left alone, and the new period counts from the next restart.
void AutoSpawnGun::SetSpawnTime(float seconds) {
    if (!(seconds > 0.0f)) {
        engine::Log::Warning("[AutoSpawnGun] A spawn period of {} s refused; it stays {} s", seconds, m_spawnTime);
        return;
    }
    m_spawnTime = seconds;
}

void AutoSpawnGun::Awake() {
    RegisterOperation(kUpdateGunUnlockeds, [this] { UpdateGunUnlockeds(); });
}

void AutoSpawnGun::OnEnable() { RegisterEvents(); }

// CancelInvoke drops a rebuild still waiting from a recent unlock.
void AutoSpawnGun::OnDisable() {
    UnregisterEvents();
    CancelInvoke();
}

void AutoSpawnGun::Update() {
    // The countdown starts at 0, so nothing is counted until Init or AutoSpawnTrigger fills it.
    if (!m_isActive || m_spawnTimeCounting <= 0.0f) return;
    m_spawnTimeCounting -= engine::Time::deltaTime();
    if (m_spawnTimeCounting <= 0.0f) {
        SpawnGun();
        // Restarts whether or not SpawnGun bought anything, so a missed purchase waits a whole
        // period. Progress then reports 1 in this frame, not a value at or below 0.
        m_spawnTimeCounting = m_spawnTime;
    }
    OnCooldown.Invoke(Progress());
    if (AutoSpawnGunBtn* button = m_button.Get()) button->UpdateCooldown(Progress());
}

void AutoSpawnGun::AutoSpawnTrigger() {
    m_isActive = !m_isActive;
    m_spawnTimeCounting = m_spawnTime;
    // Written at once, as every other settings change is, so the choice survives a crash.
    if (UserDataHandler* saveData = UserDataHandler::Ins()) {
        saveData->setting.isAutoSpawnGun = m_isActive;
        saveData->SaveData();
    }
    RaiseUpdateUI("");
}

void AutoSpawnGun::RegisterEvents() {
    // The bound callbacks are kept in members so that UnregisterEvents can pass the same ones
    // back.
    m_OnInit = ActionCallback::Bind<&AutoSpawnGun::OnInit>(this);
    m_OnUpdateGunUnlockeds = ActionCallback::Bind<&AutoSpawnGun::OnUpdateGunUnlockeds>(this);
    m_OnStopSpawn = ActionCallback::Bind<&AutoSpawnGun::OnStopSpawn>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnInit);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnUpdateGunUnlockeds);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnStopSpawn);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnStopSpawn);
}

void AutoSpawnGun::UnregisterEvents() {
    // Nothing is registered anywhere once the dispatcher is gone (the game is shutting down).
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnInit);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnUpdateGunUnlockeds);
    ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnStopSpawn);
    ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnStopSpawn);
}

void AutoSpawnGun::Init() {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    m_isActive = saveData != nullptr && saveData->setting.isAutoSpawnGun;
    UpdateGunUnlockeds();
    m_spawnTimeCounting = m_spawnTime;
    RaiseUpdateUI("");
}

void AutoSpawnGun::UpdateGunUnlockeds() {
    // Cleared before the checks: without a catalog or save data the list stays empty and
    // GetGunNeededId returns -1.
    m_gunUnlockeds.clear();
    const DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr || !catalog->gunShopData) return;
    m_gunStats = catalog->gunShopData->gunStats;
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    for (std::size_t type = 0; type < m_gunStats.size(); ++type) {
        const int id = static_cast<int>(type);
        if (m_gunStats[type] && saveData->IsGunUnlocked(id)) m_gunUnlockeds[id] = m_gunStats[type];
    }
}

void AutoSpawnGun::UpdateGunUnlockeds(const NodeItem* nodeItem) {
    if (nodeItem == nullptr) return;
    UserDataHandler* saveData = UserDataHandler::Ins();
    // A type already recorded as unlocked needs no rebuild here.
    if (saveData != nullptr && saveData->IsGunUnlocked(nodeItem->Id())) return;
    Invoke(kUpdateGunUnlockeds, kUnlockRebuildDelay);
}

void AutoSpawnGun::SpawnGun() {
    BoardController* board = BoardController::Ins();
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (board == nullptr || saveData == nullptr) return;
    // Checked before any coins are spent, so a full board or a drag in progress costs the player
    // nothing.
    if (board->IsAllNodeFull() || BoardController::state != BoardState::None || !GameController::IsPlaying()) return;
    const int type = GetGunNeededId();
    if (type < 0) return;
    const auto found = m_gunUnlockeds.find(type);
    if (found == m_gunUnlockeds.end() || !found->second) return;
    GunStatSO& record = *found->second;
    // The catalog price itself: the passive skill's discount applies to purchases by hand.
    // The coin door announces the change (UPDATE_COIN).
    if (!saveData->SpendCoins(record.buyingPrice)) return;
    // Follows the payment, so this purchase is charged the old price and the next one the new.
    record.InscreaseBuyingPrice();
    record.Save(type);
    board->PlaceItem(type);
    ActionManagerExtension::PostActionEvent(this, GameplayAction::AUTO_SPAWN_GUN_DONE, type);
    RaiseUpdateUI(record.thumb);
}

int AutoSpawnGun::GetGunNeededId() const {
    // The map is ordered by type, so walking it backwards meets the highest first. With types 0, 1
    // and 2 priced 100, 250 and 600 and 300 coins in hand, 2 is passed over and 1 is returned.
    for (auto it = m_gunUnlockeds.rbegin(); it != m_gunUnlockeds.rend(); ++it) {
        if (it->second && IsCoinValid(it->second->buyingPrice)) return it->first;
    }
    return -1;
}

bool AutoSpawnGun::IsCoinValid(int coin) const {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    return saveData != nullptr && saveData->IsEnoughCoin(coin);
}

void AutoSpawnGun::RaiseUpdateUI(const std::string& picture) {
    OnUpdateUI.Invoke(m_isActive, picture);
    if (AutoSpawnGunBtn* button = m_button.Get()) button->UpdateUI(m_isActive, picture);
}

void AutoSpawnGun::OnInit(const std::any&) { Init(); }

void AutoSpawnGun::OnUpdateGunUnlockeds(const std::any& param) {
    // The cast matches the exact type NodeItem*; a payload of another type yields null and is
    // ignored.
    if (const auto* item = std::any_cast<NodeItem*>(&param)) UpdateGunUnlockeds(*item);
}

// Cancels only the waiting rebuild. The countdown runs on, and SpawnGun's own check keeps it from
// buying outside play.
void AutoSpawnGun::OnStopSpawn(const std::any&) { CancelInvoke(); }

}  // namespace Corvane::Brasswing
