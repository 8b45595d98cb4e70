/*
 * Each trigger starts a routine that picks its targets once and then spends the projectiles on
 * them over several waits. The stat is taken in Awake, the listener is bound while the component
 * is enabled, and a spawned projectile gets its target and damage through Init.
 */
#include "skills/RainOfBullets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/Helper.h"
#include "framework/PoolersManager.h"
#include "skills/SkillBullet.h"

namespace Corvane::Brasswing {

void RainOfBullets::Awake() {
    SkillController::Awake();
    m_curStat = std::dynamic_pointer_cast<RainOfBulletSO>(skillStat);
}

void RainOfBullets::OnEnable() { OnTriggerEnter().AddListener(SpawnListener()); }

void RainOfBullets::OnDisable() { OnTriggerEnter().RemoveListener(SpawnListener()); }

void RainOfBullets::SpawnBullets() { StartCoroutine(SpawnRoutine()); }

std::vector<engine::Ref<engine::Transform>> RainOfBullets::GetRandomTarget() const {
    std::vector<engine::Ref<engine::Transform>> scanned = ScanTargets();
    if (scanned.empty() || !m_curStat) return {};
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(m_curStat->numberOfBullet, 0)), scanned.size());
    std::vector<engine::Ref<engine::Transform>> targets;
    targets.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The picked entry leaves the list, so the same one is not drawn twice.
        const auto picked = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(scanned.size())));
        targets.push_back(scanned[picked]);
        scanned.erase(scanned.begin() + static_cast<std::ptrdiff_t>(picked));
    }
    return targets;
}

std::vector<engine::Ref<engine::Transform>> RainOfBullets::ScanTargets() const {
    const engine::Transform* center = m_centerPoint.Get();
    if (center == nullptr) return {};
    std::vector<engine::Ref<engine::Transform>> found;
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(center->position().xy(), m_checkingRadius, m_checkingLayer)) {
        found.emplace_back(collider->transform());
    }
    return found;
}

// With damage 100, a miss range of 0.1 and a draw of 0.05 the projectile deals 95.
float RainOfBullets::GetRealDamage() const {
    if (!m_curStat) return 0.0f;
    const float damage = static_cast<float>(m_curStat->damage);
    return damage - engine::Random::Range(0.0f, m_curStat->damageMissRange) * damage;
}

engine::Routine RainOfBullets::SpawnRoutine() {
    const std::vector<engine::Ref<engine::Transform>> targets = GetRandomTarget();
    // A non-empty list also proves that m_curStat is set, which the loop below relies on.
    if (targets.empty()) {
        co_await engine::WaitForNextFrame{};
        co_return;
    }
    // Targets are taken in turn: five projectiles and two targets give 0, 1, 0, 1, 0. A Ref may
    // have lost its object during the waits, and Get() then passes nullptr on.
    for (int i = 0; i < m_curStat->numberOfBullet; ++i) {
        SpawnOne(targets[static_cast<std::size_t>(i) % targets.size()].Get());
        co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.2f)};
    }
    co_await engine::WaitForNextFrame{};
}

void RainOfBullets::SpawnOne(engine::Transform* target) {
    auto* pools = Vessik::PoolersManager::Ins();
    const std::optional<engine::Ref<engine::Transform>> spawnPoint = Helper::GetRandom(m_spawnPoints);
    // Without the pools or a usable spawn point this projectile is dropped, while the routine goes
    // on with the next.
    if (pools == nullptr || !spawnPoint || !*spawnPoint) return;
    engine::GameObject* bullet =
        pools->Spawn(Vessik::PoolerTarget::NONE, m_curStat->bulletPoolKey, (*spawnPoint)->position());
    if (bullet == nullptr) return;
    Helper::RotateFollowDirection(bullet->transform(), target, bullet->transform());
    if (auto* skillBullet = bullet->GetComponent<SkillBullet>()) skillBullet->Init(target, GetRealDamage());
}

}  // namespace Corvane::Brasswing
