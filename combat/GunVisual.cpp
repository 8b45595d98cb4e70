/*
 * Answers each shot with a flash on the muzzle that fired and a jump of the gun, then slides the
 * gun back to rest over the following frames. Awake records the rest position that both the jump
 * and the recovery start from or aim at, and binds the callback that OnEnable and OnDisable add
 * and remove.
 */
#include "combat/GunVisual.h"

#include "combat/GunController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/PoolersManager.h"

#include <cmath>

namespace Corvane::Brasswing {

namespace {

constexpr float kJitterMin = -0.035f;
constexpr float kJitterMax = 0.025f;

// Goes at most maxStep and lands exactly on the target: a distance of 10 with steps of 4 is
// covered as 4, 8, 10. The zero check prevents a division by zero if the step is negative.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 delta = to - from;
    const float distance = delta.magnitude();
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta * (maxStep / distance);
}

}  // namespace

void GunVisual::SetKickBack(float force, float recoveryMultiplier, bool yKickback) {
    m_kickBackForce = force;
    m_kickBackForceMulti = recoveryMultiplier;
    m_yKickback = yKickback;
}

void GunVisual::Awake() {
    m_gunCtr = gameObject()->GetComponent<GunController>();
    m_startPos = transform()->localPosition();
    m_OnShootAction = engine::Action<engine::Transform*>::Bind<&GunVisual::OnShot>(this);
}

void GunVisual::OnEnable() {
    if (GunController* gun = m_gunCtr.Get()) gun->OnShoot.AddListener(m_OnShootAction);
}

void GunVisual::OnDisable() {
    if (GunController* gun = m_gunCtr.Get()) gun->OnShoot.RemoveListener(m_OnShootAction);
}

void GunVisual::Update() {
    // A negative force kicks the other way; it recovers just as fast.
    const float step = std::abs(m_kickBackForce) * m_kickBackForceMulti * engine::Time::deltaTime();
    // With the default force of 0.15 and multiplier of 10 the gun returns at 1.5 units a second,
    // so a kick along x is gone after 0.1 seconds.
    transform()->SetLocalPosition(MoveTowards(transform()->localPosition(), m_startPos, step));
}

void GunVisual::Kickback() {
    // Starts from the rest position and not the current one, so rapid shots don't add up and push
    // the gun ever further away.
    engine::Vector3 position = m_startPos;
    position.x += m_kickBackForce;
    if (m_yKickback) position.y += engine::Random::Range(kJitterMin, kJitterMax);
    transform()->SetLocalPosition(position);
}

void GunVisual::SpawnImpactEffect(engine::Transform* shootingPoint) {
    Vessik::PoolersManager* pools = Vessik::PoolersManager::Ins();
    if (pools == nullptr || shootingPoint == nullptr) return;
    engine::GameObject* effect =
        pools->Spawn(Vessik::PoolerTarget::NONE, m_impackVfxPoolKey, shootingPoint->position());
    if (effect == nullptr) return;
    effect->transform()->SetParent(nullptr);
    effect->transform()->SetParent(shootingPoint, false);
    // Set after the parenting, so position and scale are relative to the muzzle and a reused
    // effect doesn't keep its earlier offset or size.
    effect->transform()->SetLocalPosition(engine::Vector3::zero());
    effect->transform()->SetLocalScale({kImpactScale, kImpactScale, kImpactScale});
}

void GunVisual::OnShot(engine::Transform* shootingPoint) {
    SpawnImpactEffect(shootingPoint);
    Kickback();
}

}  // namespace Corvane::Brasswing
