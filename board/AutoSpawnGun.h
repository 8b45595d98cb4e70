#pragma once

#include "board/AutoSpawnGunBtn.h"
#include "data/GunStatSO.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "framework/Installed.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

class NodeItem;

// The automatic buyer of the gameplay scene. While the player has it switched on, every
// period it buys the most valuable unlocked unit type the player can afford and places it
// on the board. The switch is the player's setting isAutoSpawnGun; the countdown runs on
// the game's frame time, and a period that ends while the game is not playing, the board
// is full or a unit is being dragged buys nothing and simply restarts.
class AutoSpawnGun : public engine::Behaviour, public ActionEventDispatcher::IActionEventDispatcher {
public:
    // The name the delayed rebuild of the unlocked list is invoked by.
    static constexpr const char* kUpdateGunUnlockeds = "UpdateGunUnlockeds";
    // How long after a merge announced a new type the list is rebuilt: the board records
    // the unlock only after announcing it.
    static constexpr float kUnlockRebuildDelay = 2.0f;

    // Raised with the on/off state and, after a purchase, the bought unit's picture (empty
    // otherwise).
    engine::Event<bool, std::string> OnUpdateUI;
    // Raised every counted frame with the fraction of the period left.
    engine::Event<float> OnCooldown;

    // Authored: the period in seconds (board.json); values of 0 or less are refused.
    void SetSpawnTime(float seconds);
    float SpawnTime() const { return m_spawnTime; }
    // The toggle button's view, if the scene has one.
    template <typename Button>
    void SetButton(Button* button) {
        m_button.Install(button);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The button's click: switches the buyer on or off and restarts the countdown.
    void AutoSpawnTrigger();

    void RegisterEvents() override;
    void UnregisterEvents() override;

    bool IsActive() const { return m_isActive; }
    // Fraction of the period left.
    float Progress() const { return m_spawnTimeCounting / m_spawnTime; }
    // The unlocked types, ascending.
    const std::map<int, std::shared_ptr<GunStatSO>>& GunUnlockeds() const { return m_gunUnlockeds; }

    // At every level start: the saved switch, a fresh unlocked list, a full countdown.
    void Init();
    // Rebuilds the unlocked list from the catalog and the save data.
    void UpdateGunUnlockeds();
    // After a merge produced nodeItem's type: rebuilds the list a little later if the type
    // is not yet recorded as unlocked.
    void UpdateGunUnlockeds(const NodeItem* nodeItem);
    void SpawnGun();
    // The highest unlocked type the player can pay for, or -1.
    int GetGunNeededId() const;
    bool IsCoinValid(int coin) const;

private:
    void RaiseUpdateUI(const std::string& picture);
    void OnInit(const std::any& param);
    void OnUpdateGunUnlockeds(const std::any& param);
    void OnStopSpawn(const std::any& param);

    std::vector<std::shared_ptr<GunStatSO>> m_gunStats;
    std::map<int, std::shared_ptr<GunStatSO>> m_gunUnlockeds;
    float m_spawnTime = 5.0f;
    bool m_isActive = false;
    float m_spawnTimeCounting = 0.0f;
    Installed<AutoSpawnGunBtn> m_button;
    ActionEventDispatcher::ActionCallback m_OnInit;
    ActionEventDispatcher::ActionCallback m_OnUpdateGunUnlockeds;
    ActionEventDispatcher::ActionCallback m_OnStopSpawn;
};

}  // namespace Corvane::Brasswing
