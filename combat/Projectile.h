#pragma once

#include "combat/IDamageCreator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit2D.h"

#include <string>

namespace engine {
class Collider2D;
}

namespace Corvane::Brasswing {

// A unit's bullet. It flies along its own x axis every frame and, every physics step,
// tests the segment flown since the last step with one ray, so a fast bullet never passes
// through a thin target between two steps. It damages the nearest IDamageable it crosses.
class Projectile : public engine::Behaviour, public IDamageCreator {
public:
    // The bullet is deactivated (back to its pool) after its first hit; otherwise it flies
    // on and can hit again.
    bool deactiveWhenHitted = true;
    // Pool key of the effect spawned where the bullet hits.
    std::string bodyHitPool;

    // Authored fields, set by the bullet's template.
    void SetTargetLayer(int layerMask) { m_targetLayer = layerMask; }
    void SetSpeed(float speed) { m_speed = speed; }

    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    // Sets the damage and starts the swept test at the current position.
    void Init(float damage);
    void RefreshLastPos();
    void DealDamage() override;

    float Damage() const { return m_damage; }
    float Speed() const { return m_speed; }
    int TargetLayer() const { return m_targetLayer; }
    engine::Vector2 PrevPos() const { return m_prevPos; }
    const engine::RaycastHit2D& LastHit() const { return m_hit; }

    // Where a bullet waits while it is in its pool, far from every target.
    static constexpr engine::Vector3 kParkedPosition{1000.0f, 1000.0f, 0.0f};

private:
    void Checking(engine::Collider2D* collider);

    int m_targetLayer = 0;
    float m_speed = 0.0f;
    float m_damage = 0.0f;
    engine::Vector2 m_prevPos;
    engine::RaycastHit2D m_hit;
    engine::Vector2 m_dir;
};

}  // namespace Corvane::Brasswing
