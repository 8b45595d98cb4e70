#include "skills/FreezeAllEnemy.h"

#include "skills/SkillSounds.h"

namespace Corvane::Brasswing {

void FreezeAllEnemy::OnEnable() { OnTriggerEnter().AddListener(BeepListener()); }

void FreezeAllEnemy::OnDisable() { OnTriggerEnter().RemoveListener(BeepListener()); }

void FreezeAllEnemy::PlayBeepSound() {
    // A freeze that ended early and was triggered again within the second must not beep
    // twice as often.
    StopCoroutine(m_beeps);
    m_beeps = StartCoroutine(BeepRoutine());
}

engine::Routine FreezeAllEnemy::BeepRoutine() {
    // A freeze with only a rounding error of its time left ends this very frame; going on
    // would beep once more a second after it ended.
    constexpr float kTimeLeftThatCounts = 0.01f;
    while (IsTriggered() && TimeTriggerLeft() > kTimeLeftThatCounts) {
        if (!skillStat || skillStat->triggerSoundFx.empty()) co_return;
        co_await engine::WaitForSeconds{1.0f};
        SkillSounds::Play(skillStat->triggerSoundFx);
    }
    co_await engine::WaitForNextFrame{};
}

}  // namespace Corvane::Brasswing
