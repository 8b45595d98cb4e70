#pragma once

#include "combat/ISkillController.h"
#include "data/SkillCollectedType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "skills/SkillCollectedSO.h"

#include <memory>

namespace Corvane::Brasswing {

// One collected skill's timers. A trigger starts the effect and the cooldown together;
// the effect runs timeTrigger seconds (then OnStopWithType and OnStop), the cooldown
// cooldownTime seconds from the trigger (then OnCooldownStop). While either runs the
// skill cannot be triggered again. Both count the game's scaled frame time, so a paused
// game holds them. The enemies (freeze, half movement), the rain effects and the HUD
// listen to its events.
class SkillController : public engine::Behaviour, public ISkillController {
public:
    // Authored.
    SkillCollectedType type = SkillCollectedType::FreezeAllEnemy;
    std::shared_ptr<SkillCollectedSO> skillStat;

    // The skill's events, as lists of listeners. OnTriggerUpdate is raised every frame while
    // the effect runs and in the frame it ends; OnCooldown every frame of the cooldown.
    engine::Event<>& OnTriggerEnter() { return m_onTriggerEnter; }
    engine::Event<>& OnTriggerUpdate() { return m_onTriggerUpdate; }
    engine::Event<>& OnCooldown() { return m_onCooldown; }
    engine::Event<>& OnStop() override { return m_onStop; }
    engine::Event<SkillCollectedType>& OnStopWithType() { return m_onStopWithType; }
    engine::Event<>& OnCooldownStop() { return m_onCooldownStop; }

    bool IsTriggered() const override { return m_isTriggered; }
    bool IsCooldown() const { return m_isCooldowning; }
    // Seconds of cooldown left.
    float CooldownTime() const { return m_cooldownTime; }
    float TimeTriggerLeft() const { return m_timeTrigger; }
    // Fractions left, 1 -> 0; 0 without a stat or with a zero duration.
    float cooldownProgress() const;
    float TriggerProgress() const;

    engine::Event<>& OnTrigger() override { return m_onTriggerEnter; }

    // Starts the effect; refused silently while the effect or the cooldown runs. The count
    // is not checked here: the button that calls it only offers a skill the player holds.
    void Trigger();
    // Ends the running effect now (the count drops by one through OnStopWithType); nothing
    // when no effect runs.
    void Stop();
    // Resets both timers without any event and without touching the count, as at the end
    // of a level; a rain or beep still running on this skill ends too.
    void ForceStop();
    // Both timers back to their full lengths; nothing without a stat.
    virtual void LoadStat();

    void ReduceTriggerTime();
    void ReduceCooldownTime();
    void CoreHandle();

    // Timers are loaded at creation, so the skill is ready without a HUD item loading it.
    void Awake() override { LoadStat(); }
    void Update() override { CoreHandle(); }

private:
    engine::Event<> m_onTriggerEnter;
    engine::Event<> m_onTriggerUpdate;
    engine::Event<> m_onCooldown;
    engine::Event<> m_onStop;
    engine::Event<SkillCollectedType> m_onStopWithType;
    engine::Event<> m_onCooldownStop;
    bool m_isTriggered = false;
    bool m_isCooldowning = false;
    float m_cooldownTime = 0.0f;
    float m_timeTrigger = 0.0f;
};

}  // namespace Corvane::Brasswing
