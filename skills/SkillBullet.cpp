/*
 * Holds the hit and targeting half of a projectile; the base Move is empty, so flight comes from a
 * derived class. Init sets target and damage, DealDamage turns a short enough distance into a hit,
 * and OnDisable clears the flight's state for reuse. Contacts matter only while there is no living
 * target.
 */
#include "skills/SkillBullet.h"

#include "combat/GameTag.h"
#include "combat/IDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "framework/PoolersManager.h"

namespace Corvane::Brasswing {

void SkillBullet::Init(engine::Transform* target, float damage) {
    m_target = target;
    m_damage = damage;
}

void SkillBullet::DealDamage(float distanceToCheck) {
    if (distanceToCheck > kHitDistance || !IsTargetAlive()) return;
    engine::Transform* target = m_target.Get();
    m_curSpeed = 0.0f;
    // Moving onto the target before the damage puts the hit effect where the enemy stood, even if
    // the hit removes it.
    transform()->SetPosition(target->position());
    if (auto* damageable = target->gameObject()->GetComponent<IDamageable>()) damageable->TakeDamage(m_damage);
    const engine::Vector3 position = transform()->position();
    gameObject()->SetActive(false);
    if (m_hitPoolKey.empty()) return;
    if (auto* pools = Vessik::PoolersManager::Ins()) pools->Spawn(Vessik::PoolerTarget::NONE, m_hitPoolKey, position);
}

void SkillBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    // A projectile with a living target ignores contacts, so enemies in its path do not divert it.
    // The damage from Init stays when the target changes.
    if (IsTargetAlive()) return;
    engine::GameObject* object = other.gameObject();
    if (object != nullptr && object->CompareTag(engine::EnumName(GameTag::Enemy))) m_target = object->transform();
}

void SkillBullet::OnDisable() {
    // A pooled projectile starts its next flight without the last one's target.
    m_target.Reset();
    m_curSpeed = 0.0f;
}

bool SkillBullet::IsTargetAlive() const {
    const engine::Transform* target = m_target.Get();
    return target != nullptr && target->gameObject()->activeInHierarchy();
}

float SkillBullet::DrawSpeed() const {
    // A range of 2.9 to 5.2 becomes 2 to 5 and draws 2, 3 or 4.
    return static_cast<float>(engine::Random::Range(static_cast<int>(m_minSpeed), static_cast<int>(m_maxSpeed)));
}

float SkillBullet::DistanceToTarget() const {
    const engine::Transform* target = m_target.Get();
    // This 0 lies within kHitDistance, so DealDamage has to test the target as well as the
    // distance.
    if (target == nullptr) return 0.0f;
    const engine::Vector3 offset = target->position() - transform()->position();
    return engine::Vector2{offset.x, offset.y}.magnitude();
}

}  // namespace Corvane::Brasswing
