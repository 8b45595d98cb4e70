/*
 * Keeps an actor's hit points and turns each accepted hit into a notification and, at zero, a call
 * to Dead.
 */
#include "combat/Actor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

namespace Corvane::Brasswing {

void Actor::SetLayers(int normalLayer, int deadLayer) {
    m_normalLayer = normalLayer;
    m_deadLayer = deadLayer;
}

void Actor::Awake() {
    m_rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    m_anim = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (m_anim != nullptr) m_startingAnimSpeed = m_anim->speed();
}

void Actor::Init(bool isBoss) { m_isBoss = isBoss; }

void Actor::TakeDamage(float damage) {
    // Hits on an actor already at 0 are dropped, so they cannot trigger Dead again.
    if (m_curHp <= 0.0f) return;
    m_damageTaked = damage;
    m_curHp -= damage;
    // Listeners get the value before it is clamped: 5 points hit for 8 report -3, then 0 is
    // stored.
    OnTakeDamge.Invoke(m_curHp);
    if (m_curHp <= 0.0f) {
        m_curHp = 0.0f;
        Dead();
    }
}

}  // namespace Corvane::Brasswing
