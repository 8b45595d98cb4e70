/*
 * Moves a bullet each frame and, each physics step, casts one ray from the last tested position to
 * the current one. Init must follow placing the bullet, because it sets where the first ray
 * starts. A hit goes through Checking, which deals the damage, spawns the effect and may
 * deactivate the bullet.
 */
#include "combat/Projectile.h"

#include "combat/IDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/PoolersManager.h"

#include <cmath>

namespace Corvane::Brasswing {

namespace {

// Segments shorter than this have no direction: the test looks under the bullet instead.
constexpr float kMinimumSegment = 1e-5f;

engine::Vector2 XY(engine::Vector3 point) { return {point.x, point.y}; }

}  // namespace

void Projectile::Update() { transform()->Translate(transform()->right() * (m_speed * engine::Time::deltaTime())); }

void Projectile::FixedUpdate() {
    // Tests before refreshing: in the other order the segment would always be empty.
    DealDamage();
    RefreshLastPos();
}

void Projectile::OnDisable() {
    m_hit = {};
    transform()->SetPosition(kParkedPosition);
}

void Projectile::Init(float damage) {
    m_damage = damage;
    // Without this the first ray would start at a position left over from the bullet's previous
    // use.
    RefreshLastPos();
}

void Projectile::RefreshLastPos() { m_prevPos = XY(transform()->position()); }

void Projectile::DealDamage() {
    const engine::Vector2 delta = XY(transform()->position()) - m_prevPos;
    const float length = delta.magnitude();
    // From (0, 0) to (3, 4) the length is 5 and the direction (0.6, 0.8).
    m_dir = length > kMinimumSegment ? delta * (1.0f / length) : engine::Vector2{};
    m_hit = engine::Physics2D::Raycast(m_prevPos, m_dir, length, m_targetLayer);
    if (m_hit) Checking(m_hit.collider());
}

void Projectile::Checking(engine::Collider2D* collider) {
    auto* target = collider->gameObject()->GetComponent<IDamageable>();
    if (target == nullptr) return;
    target->TakeDamage(m_damage);
    if (auto* pools = Vessik::PoolersManager::Ins(); pools != nullptr && !bodyHitPool.empty()) {
        const engine::Vector2 point = m_hit.point();
        pools->Spawn(Vessik::PoolerTarget::NONE, bodyHitPool, {point.x, point.y, 0.0f});
    }
    // Comes last because OnDisable clears m_hit, whose point the effect needs.
    if (deactiveWhenHitted) gameObject()->SetActive(false);
}

}  // namespace Corvane::Brasswing
