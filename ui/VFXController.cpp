#include "ui/VFXController.h"

#include "ui/CamShake.h"
#include "ui/EffectSounds.h"

#include <random>

namespace Corvane::Brasswing {

void VFXController::OnEnable() { m_showPending = true; }

void VFXController::OnDisable() { m_showPending = false; }

void VFXController::Update() {
    if (!m_showPending) return;
    m_showPending = false;
    // The effect's own generator: a sound is only heard, so it must not draw from the
    // game's generator and change how a seeded level plays.
    if (!m_sounds.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, m_sounds.size() - 1);
        EffectSounds::Play(m_sounds[pick(m_soundRandom)]);
    }
    if (!m_shake.useCamShake) return;
    if (CamShake* shake = CamShake::Ins()) shake->ShakeTrigger(m_shake.shakeDur, m_shake.shakeFreq, m_shake.shakeAmp);
}

}  // namespace Corvane::Brasswing
