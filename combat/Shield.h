#pragma once

#include "combat/IDamageable.h"
#include "data/PassiveSkillType.h"
#include "data/ShieldStatSO.h"
#include "engine/core/Behaviour.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "level/ILevelShield.h"

#include <functional>
#include <memory>

namespace Corvane::Brasswing {

class ShieldBonusReceiver;

// The wall between the enemies and the board. Enemy weapons wear it down while the level is
// Playing; at 0 the level is lost. Repairs and upgrades are paid through the save data's
// coin door.
class Shield : public engine::Behaviour,
               public IDamageable,
               public ILevelShield,
               public ActionEventDispatcher::IActionEventDispatcher {
public:
    using Callback = std::function<void()>;

    Shield();

    void SetShieldStat(std::shared_ptr<ShieldStatSO> stat) { m_shieldStat = std::move(stat); }
    ShieldStatSO* ShieldStat() const { return m_shieldStat.get(); }
    int RepairPrice() const { return m_repairPrice; }
    int UpgradePrice() const { return m_upgradePrice; }
    float Durability() const { return m_durability; }
    // Below 0 after a breaking hit.
    float DurabilityRemainingRate() const;

    void Awake() override;
    void OnEnable() override { RegisterEvents(); }
    void OnDisable() override { UnregisterEvents(); }
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // Loads the stored shield level: durability full, prices from the stat.
    void Init();
    void LoadStats() override { Init(); }
    void TakeDamage(float damage) override;
    // Neither callback runs on a full shield or without a stat.
    void Repair(const Callback& repairSuccess, const Callback& repairFailed);
    // Neither callback runs at the maximum level or without a stat.
    void Upgrade(const Callback& upgradeSuccess, const Callback& upgradeFailed);
    // price minus the passive-skill reduction of that type, halves rounded to even.
    static int GetShieldPrice(int price, PassiveSkillType type);

private:
    void OnUpgradeSkill();

    std::shared_ptr<ShieldStatSO> m_shieldStat;
    ShieldBonusReceiver* m_bonusReceiver = nullptr;
    float m_durability = 0.0f;
    int m_upgradePrice = 0;
    int m_repairPrice = 0;
    ActionEventDispatcher::ActionCallback m_OnUpgradeSkill;
};

}  // namespace Corvane::Brasswing
