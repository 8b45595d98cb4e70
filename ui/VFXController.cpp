#include "ui/VFXController.h"

#include "framework/Helper.h"
#include "ui/CamShake.h"
#include "ui/EffectSounds.h"

namespace Corvane::Brasswing {

void VFXController::OnEnable() { m_showPending = true; }

void VFXController::OnDisable() { m_showPending = false; }

void VFXController::Update() {
    if (!m_showPending) return;
    m_showPending = false;
    if (const auto clip = Helper::GetRandom(m_sounds)) EffectSounds::Play(*clip);
    if (!m_shake.useCamShake) return;
    if (CamShake* shake = CamShake::Ins()) shake->ShakeTrigger(m_shake.shakeDur, m_shake.shakeFreq, m_shake.shakeAmp);
}

}  // namespace Corvane::Brasswing
