#pragma once

#include "engine/core/Vector2.h"
#include "skills/SkillBullet.h"

namespace engine {
class Rigidbody2D;
}

namespace Corvane::Brasswing {

// The missile of the missile rain: a physics body steered every physics step by a force
// toward its enemy, at a speed drawn for each flight. With its enemy gone it keeps the
// direction it first flew at that enemy.
class HomingMissleController : public SkillBullet {
public:
    void Awake() override;
    void OnEnable() override;
    // The speed is drawn here, once per flight, rather than on every enable: the pool's
    // own set-up enables each copy once, and drawing then would shift the random numbers
    // every level is played with.
    void Init(engine::Transform* target, float damage) override;
    void FixedUpdate() override { Move(); }
    void Move() override;

    float Speed() const { return m_speed; }
    engine::Vector2 TargetDirection() const { return m_targetDirection; }
    engine::Vector2 StartingDirection() const { return m_startingDirection; }

private:
    // Pushes the body's velocity toward direction x speed and turns the missile so that
    // its y axis points along its velocity.
    void ForceHandle(engine::Vector2 direction);

    engine::Rigidbody2D* m_rb = nullptr;
    float m_speed = 0.0f;
    engine::Vector2 m_targetDirection;
    engine::Vector2 m_startingDirection;
    bool m_isHaveTarget = false;
};

}  // namespace Corvane::Brasswing
