#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ITriggerListener.h"

#include <string>

namespace Corvane::Brasswing {

// A projectile of a rain skill: it flies at one enemy and hurts it once on arrival, then
// returns to its pool and leaves a hit effect. A projectile whose enemy is gone (dead or
// back in its pool) takes the next enemy it touches as its target.
class SkillBullet : public engine::Behaviour, public engine::ITriggerListener {
public:
    // How close (x-y) a projectile must come to its target to hit it.
    static constexpr float kHitDistance = 0.16f;

    // Authored fields, set by the projectile's template.
    void SetSpeedRange(float minSpeed, float maxSpeed) {
        m_minSpeed = minSpeed;
        m_maxSpeed = maxSpeed;
    }
    void SetHitPoolKey(std::string key) { m_hitPoolKey = std::move(key); }

    virtual void Init(engine::Transform* target, float damage);
    virtual void Move() {}
    // Hits the target when distanceToCheck is within kHitDistance and the target is alive.
    virtual void DealDamage(float distanceToCheck);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override;

    engine::Transform* Target() const { return m_target.Get(); }
    float Damage() const { return m_damage; }
    float CurSpeed() const { return m_curSpeed; }
    float MinSpeed() const { return m_minSpeed; }
    float MaxSpeed() const { return m_maxSpeed; }
    const std::string& HitPoolKey() const { return m_hitPoolKey; }

protected:
    // The target exists and its object is active.
    bool IsTargetAlive() const;
    // A whole speed from trunc(min) up to but excluding trunc(max); trunc(min) when the
    // two are equal.
    float DrawSpeed() const;
    // x-y distance from this projectile to the target.
    float DistanceToTarget() const;

    float m_minSpeed = 0.0f;
    float m_maxSpeed = 0.0f;
    std::string m_hitPoolKey;
    float m_curSpeed = 0.0f;
    float m_damage = 0.0f;
    engine::Ref<engine::Transform> m_target;
};

}  // namespace Corvane::Brasswing
