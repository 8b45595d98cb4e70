#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/Singleton.h"

#include <random>

namespace Corvane::Brasswing {

// Shakes a transform (the camera's) about the local position it had when the shake was
// enabled. One per scene: it lives and dies with its scene.
//   CamShake::Ins()->ShakeTrigger(0.3f, 0.2f, 1.0f);
class CamShake : public Singleton<CamShake> {
public:
    engine::Ref<engine::Transform> camTransform;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Shakes for dur seconds (counted down decreaseFactor times as fast) by up to amount.
    void ShakeTrigger(float dur, float amount, float decrease);
    // Starts or stops shaking; either way the transform goes back to its recorded place.
    void ShakeTrigger(bool isTrigger);

    bool canShake() const { return m_canShake; }
    engine::Vector3 originalPos() const { return m_originalPos; }

private:
    engine::Vector3 InsideUnitSphere();

    bool m_canShake = false;
    engine::Vector3 m_originalPos;
    std::minstd_rand m_shakeRandom{0x5eed};
};

}  // namespace Corvane::Brasswing
