#include "ui/CamShake.h"

#include "engine/core/Time.h"

namespace Corvane::Brasswing {

void CamShake::Awake() { MakeSingleton(false); }

void CamShake::OnEnable() {
    if (camTransform) m_originalPos = camTransform->localPosition();
}

void CamShake::Update() {
    if (!m_canShake || !camTransform) return;
    if (shakeDuration > 0.0f) {
        camTransform->SetLocalPosition(m_originalPos + InsideUnitSphere() * shakeAmount);
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
        return;
    }
    shakeDuration = 0.0f;
    camTransform->SetLocalPosition(m_originalPos);
    m_canShake = false;
}

// Rejection sampling from the shake's own generator: a shake is only seen, so it must not
// draw from the game's generator and change how a seeded level plays.
engine::Vector3 CamShake::InsideUnitSphere() {
    std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
    while (true) {
        const engine::Vector3 point{axis(m_shakeRandom), axis(m_shakeRandom), axis(m_shakeRandom)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}

void CamShake::ShakeTrigger(float dur, float amount, float decrease) {
    shakeDuration = dur;
    shakeAmount = amount;
    decreaseFactor = decrease;
    m_canShake = true;
}

void CamShake::ShakeTrigger(bool isTrigger) {
    m_canShake = isTrigger;
    if (camTransform) camTransform->SetLocalPosition(m_originalPos);
}

}  // namespace Corvane::Brasswing
