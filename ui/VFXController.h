#pragma once

#include "engine/core/Behaviour.h"

#include <random>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

// On a pooled effect: each time it is shown (enabled) it plays one of its clips at random
// and, when asked to, shakes the scene's camera: for the shake duration, by the shake
// frequency as the amount, counted down by the shake amplitude as the decrease factor.
// It does so at its first update after being enabled, so the copies a pool makes ahead
// (enabled and put away at once) stay silent and still.
class VFXController : public engine::Behaviour {
public:
    struct Shake {
        bool useCamShake = false;
        float shakeDur = 0.0f;
        float shakeFreq = 0.0f;
        float shakeAmp = 1.0f;
    };

    VFXController() = default;
    VFXController(std::vector<std::string> sounds, Shake shake) : m_sounds(std::move(sounds)), m_shake(shake) {}

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    const std::vector<std::string>& sounds() const { return m_sounds; }
    const Shake& shake() const { return m_shake; }

private:
    std::vector<std::string> m_sounds;
    Shake m_shake;
    bool m_showPending = false;
    std::minstd_rand m_soundRandom{0x5eed};
};

}  // namespace Corvane::Brasswing
