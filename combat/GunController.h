#pragma once

#include "data/GunStatSO.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

class GunBonusReceiver;

// The gun of a unit, on the unit's gun object: fires bursts from its muzzles on a
// cooldown while its unit lets it (ShootTrigger) and rolls every bullet's damage. The
// cooldown starts with a burst and freezes while the gun is stopped.
class GunController : public engine::Behaviour {
public:
    // Raised once per muzzle per shot, with that muzzle.
    engine::Event<engine::Transform*> OnShoot;

    // Authored fields, set by the unit's template.
    void SetStat(std::shared_ptr<GunStatSO> stat) { m_stat = std::move(stat); }
    void SetShootingPoints(std::vector<engine::Transform*> points);
    void SetBulletPoolKey(std::string key) { m_bulletPoolKey = std::move(key); }

    void Awake() override;
    void Update() override;
    // Deactivation ends the burst routine, so the burst is over too: a unit back in its pool
    // must not come out of it still "emitting".
    void OnDisable() override;

    // Called on every placement on the board: loads the stats of that type and the bonuses.
    void Init(int gunId);
    // Reloads the saved stats when gunId is the type this gun was initialised with.
    void LoadStats(int gunId);
    // Lets the cooldown run and starts a burst unless the last one's cooldown still runs.
    void ShootTrigger();
    void Shoot();
    // One projectile from each muzzle.
    void ShootCore();
    float GetRealDamage() const;
    void ReduceFirerate();
    // Ends the burst at once and freezes the cooldown.
    void StopShoot();

    GunStatSO* Stat() const { return m_stat.get(); }
    float CritDamage() const { return m_critDamage; }
    bool IsShooted() const { return m_isShooted; }
    bool IsShooting() const { return m_isShooting; }
    bool CanShoot() const { return m_canShoot; }
    float CurFR() const { return m_curFR; }
    int CurGunId() const { return m_curGunId; }
    int BulletCounting() const { return m_bulletCounting; }
    const std::string& BulletPoolKey() const { return m_bulletPoolKey; }

private:
    engine::Routine BurstRoutine();
    float RollDamage() const;

    std::shared_ptr<GunStatSO> m_stat;
    std::vector<engine::Ref<engine::Transform>> m_shootingPoints;
    engine::Ref<GunBonusReceiver> m_bonusReceiver;
    std::string m_bulletPoolKey;
    float m_curFR = 0.0f;
    float m_curDMG = 0.0f;
    float m_critDamage = 0.0f;
    int m_curGunId = 0;
    bool m_canShoot = false;
    bool m_isShooted = false;
    bool m_isShooting = false;
    int m_bulletCounting = 0;
};

}  // namespace Corvane::Brasswing
