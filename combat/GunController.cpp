/*
 * Fires bursts of pooled projectiles and times the gap between them. After Init has loaded the
 * stats, ShootTrigger sets the cooldown and starts a coroutine that fires until the bullet count
 * runs out, while Update counts the cooldown down so that a later trigger can fire again. The
 * cooldown (m_isShooted) and the burst (m_isShooting) are tracked by separate flags.
 */
#include "combat/GunController.h"

#include "combat/GunBonusReceiver.h"
#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/PoolersManager.h"

namespace Corvane::Brasswing {

namespace {

// Each burst start is jittered so that units placed together do not fire in lockstep.
constexpr float kFireRateJitter = 0.05f;
constexpr float kShotGapMin = 0.08f;
constexpr float kShotGapMax = 0.2f;
constexpr float kClosingPauseMin = 0.08f;
constexpr float kClosingPauseMax = 0.12f;

}  // namespace

void GunController::SetShootingPoints(std::vector<engine::Transform*> points) {
    m_shootingPoints.assign(points.begin(), points.end());
}

void GunController::Awake() { m_bonusReceiver = gameObject()->GetComponent<GunBonusReceiver>(); }

void GunController::Update() { ReduceFirerate(); }

void GunController::OnDisable() { m_isShooting = false; }

void GunController::Init(int gunId) {
    // Set first, because LoadStats ignores an id that differs from m_curGunId.
    m_curGunId = gunId;
    LoadStats(gunId);
    // Comes after LoadStats, since the bonuses are worked out from the stats just loaded.
    if (GunBonusReceiver* receiver = m_bonusReceiver.Get()) receiver->UpdateSkillBoosterBonus();
}

void GunController::LoadStats(int gunId) {
    if (!m_stat || gunId != m_curGunId) return;
    m_stat->Load(gunId);
    m_curFR = m_stat->fireRate;
    m_canShoot = false;
    m_curDMG = m_stat->damage;
    m_critDamage = m_stat->damage * 2.0f;
    m_bulletCounting = m_stat->numberOfBullets;
}

void GunController::ShootTrigger() {
    // Set even when no burst can start yet, because ReduceFirerate counts down only while this is
    // true.
    m_canShoot = true;
    if (m_isShooted || !m_stat) return;
    m_bulletCounting = m_stat->numberOfBullets;
    if (const GunBonusReceiver* receiver = m_bonusReceiver.Get()) m_curFR = receiver->GetRealFireRate();
    // A rate of 1.0 from the receiver becomes a cooldown between 0.95 and 1.05 seconds.
    m_curFR += engine::Random::Range(-kFireRateJitter, kFireRateJitter);
    Shoot();
}

void GunController::Shoot() {
    if (m_isShooted) return;
    m_isShooted = true;
    StartCoroutine(BurstRoutine());
}

void GunController::ShootCore() {
    Vessik::PoolersManager* pools = Vessik::PoolersManager::Ins();
    for (const engine::Ref<engine::Transform>& pointRef : m_shootingPoints) {
        engine::Transform* point = pointRef.Get();
        if (point == nullptr) continue;
        engine::GameObject* bullet =
            pools != nullptr ? pools->Spawn(Vessik::PoolerTarget::NONE, m_bulletPoolKey, point->position()) : nullptr;
        // Without a bullet the shot ends here, so the remaining muzzles neither fire nor raise
        // OnShoot.
        if (bullet == nullptr) return;
        if (auto* projectile = bullet->GetComponent<Projectile>()) projectile->Init(GetRealDamage());
        OnShoot.Invoke(point);
    }
}

float GunController::GetRealDamage() const {
    // A gun without a receiver deals its plain stat damage, with no critical or miss roll.
    if (!m_bonusReceiver) return m_curDMG;
    return RollDamage();
}

void GunController::ReduceFirerate() {
    if (!m_isShooted || !m_canShoot) return;
    m_curFR -= engine::Time::deltaTime();
    if (m_curFR <= 0.0f) m_isShooted = false;
}

void GunController::StopShoot() {
    StopAllCoroutines();
    // The stopped routine never reaches its own last line, so the flag has to be cleared here.
    // m_isShooted stays set, which keeps the rest of the cooldown for the next trigger.
    m_isShooting = false;
    m_canShoot = false;
}

// Waits before every shot, the first included. For 3 bullets the waits add up to between 0.32 and
// 0.72 seconds, closing pause included.
engine::Routine GunController::BurstRoutine() {
    while (m_bulletCounting > 0) {
        co_await engine::WaitForSeconds{engine::Random::Range(kShotGapMin, kShotGapMax)};
        ShootCore();
        m_isShooting = true;
        --m_bulletCounting;
    }
    co_await engine::WaitForSeconds{engine::Random::Range(kClosingPauseMin, kClosingPauseMax)};
    m_isShooting = false;
}

// Needs a live receiver, which GetRealDamage checks before calling. With a critRate of 0.25 a roll
// of 0.2 is critical and 0.3 is not.
float GunController::RollDamage() const {
    const GunBonusReceiver* receiver = m_bonusReceiver.Get();
    const bool critical = m_stat && engine::Random::value() <= m_stat->critRate;
    return critical ? receiver->GetRealCritDamage() : receiver->GetRealNormalDamage();
}

}  // namespace Corvane::Brasswing
