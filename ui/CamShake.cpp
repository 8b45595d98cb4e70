#include "ui/CamShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Corvane::Brasswing {

void CamShake::Awake() { MakeSingleton(false); }

void CamShake::OnEnable() {
    if (camTransform) m_originalPos = camTransform->localPosition();
}

void CamShake::Update() {
    if (!m_canShake || !camTransform) return;
    if (shakeDuration > 0.0f) {
        camTransform->SetLocalPosition(m_originalPos + engine::Random::insideUnitSphere() * shakeAmount);
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
        return;
    }
    shakeDuration = 0.0f;
    camTransform->SetLocalPosition(m_originalPos);
    m_canShake = false;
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
