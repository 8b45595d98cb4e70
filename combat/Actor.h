#pragma once

#include "combat/IDamageable.h"
#include "data/Stat.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

#include <memory>

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace Corvane::Brasswing {

// Base of everything that walks the lanes and can be hurt: hit points, a walking speed and
// the notifications its visuals listen to. Enemy fills in the behaviour.
class Actor : public engine::Behaviour, public IDamageable {
public:
    // Added to the spawn point when the level releases the actor.
    engine::Vector3 spawnOffset;

    engine::Event<Stat*> OnLoadStat;
    // Hit points left after the hit.
    engine::Event<float> OnTakeDamge;
    engine::Event<> OnDead;

    // Authored set-up, made by the template before the object wakes.
    void SetStat(std::shared_ptr<Stat> stat) { m_stat = std::move(stat); }
    void SetLayers(int normalLayer, int deadLayer);

    bool CanMove() const { return m_canMove; }
    void SetCanMove(bool value) { m_canMove = value; }
    float DamageTaked() const { return m_damageTaked; }
    float CurHp() const { return m_curHp; }
    float CurMoveSpeed() const { return m_curMoveSpeed; }

    // Takes the body and the animator's starting speed.
    void Awake() override;
    virtual void Init(bool isBoss);
    virtual void LoadStats() {}
    virtual void Move() {}
    // Loses damage hit points while any are left; at 0 the actor dies.
    void TakeDamage(float damage) override;
    virtual void Dead() {}

protected:
    std::shared_ptr<Stat> m_stat;
    engine::Animator* m_anim = nullptr;
    engine::Rigidbody2D* m_rb = nullptr;
    int m_normalLayer = 0;
    int m_deadLayer = 0;
    float m_curHp = 0.0f;
    float m_curMoveSpeed = 0.0f;
    float m_damageTaked = 0.0f;
    bool m_canMove = false;
    bool m_isBoss = false;
    float m_startingAnimSpeed = 1.0f;
};

}  // namespace Corvane::Brasswing
