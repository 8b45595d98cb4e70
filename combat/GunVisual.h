#pragma once

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <string>

namespace Corvane::Brasswing {

class GunController;

// The look of every shot, on the gun object: the gun sprite kicks back along its x axis and
// recovers, and an impact flash appears on the muzzle that fired.
class GunVisual : public engine::Behaviour {
public:
    // Authored fields, set by the unit's template.
    void SetKickBack(float force, float recoveryMultiplier, bool yKickback);
    void SetImpactVfxPoolKey(std::string key) { m_impackVfxPoolKey = std::move(key); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Kickback();
    void SpawnImpactEffect(engine::Transform* shootingPoint);

    float KickBackForce() const { return m_kickBackForce; }
    float KickBackForceMulti() const { return m_kickBackForceMulti; }
    engine::Vector3 StartPos() const { return m_startPos; }

    static constexpr float kImpactScale = 0.4f;

private:
    void OnShot(engine::Transform* shootingPoint);

    float m_kickBackForce = 0.15f;
    float m_kickBackForceMulti = 10.0f;
    bool m_yKickback = false;
    std::string m_impackVfxPoolKey;
    engine::Ref<GunController> m_gunCtr;
    engine::Vector3 m_startPos;
    engine::Action<engine::Transform*> m_OnShootAction;
};

}  // namespace Corvane::Brasswing
