#pragma once

#include "combat/ICombatBoosters.h"
#include "combat/IGunBoosters.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"
#include "skills/BoosterController.h"
#include "skills/BoosterType.h"

#include <functional>
#include <vector>

namespace Corvane::Brasswing {

// The boosters of the data scene, reached through Ins(): which are running, for the HUD,
// the booster shop and the fight. While enabled it is the fight's booster source
// (CombatSeams::Boosters and GunBoosters), so guns, enemies and the shield read it on
// every SKILL_BOOSTER_UPDATE without further wiring.
class BoosterManager : public Singleton<BoosterManager>, public ICombatBoosters, public IGunBoosters {
public:
    using Callback = std::function<void()>;

    // Authored; a destroyed controller counts as absent.
    std::vector<engine::Ref<BoosterController>> boosterControllers;

    // The first controller of that type, or nullptr.
    BoosterController* GetBoosterCtr(BoosterType type) const;
    // The running controllers, in list order.
    std::vector<BoosterController*> GetActiveBoosterCtrs() const;
    bool IsBoosterActive(BoosterType type) const;
    bool IsHaveBoosterActive() const;

    // Buys the booster of that type through the catalog and evaluates it at once, so it
    // runs from the moment of purchase (before onSuccess is called) even with no booster
    // view on screen. Without the manager, the controller or the catalog nothing happens
    // and neither callback is called; onFailed when the coins do not reach the price.
    static void Buy(BoosterType type, const Callback& onSuccess, const Callback& onFailed);

    bool IsDoubleEnemyCoinActive() const override { return IsBoosterActive(BoosterType::DOUBLE_ENEMY_COIN); }
    bool IsInvincibleShieldActive() const override { return IsBoosterActive(BoosterType::INVINCIBLE_SHIELD); }
    bool IsDoubleGunDamageActive() const override { return IsBoosterActive(BoosterType::DOUBLE_GUN_DAMAGE); }
    bool IsDoubleGunFireRateActive() const override { return IsBoosterActive(BoosterType::DOUBLE_GUN_FIRE_RATE); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Brasswing
