/*
 * Runs two countdowns that Trigger starts together and CoreHandle advances each frame. The flags
 * say which one is running, and each timer is refilled when it ends, ready for the next trigger.
 * Stop ends the effect with events, while ForceStop clears both countdowns silently.
 */
#include "skills/SkillController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Corvane::Brasswing {

float SkillController::cooldownProgress() const {
    if (!skillStat || skillStat->cooldownTime <= 0.0f) return 0.0f;
    return m_cooldownTime / skillStat->cooldownTime;
}

float SkillController::TriggerProgress() const {
    if (!skillStat || skillStat->timeTrigger <= 0.0f) return 0.0f;
    return m_timeTrigger / skillStat->timeTrigger;
}

void SkillController::Trigger() {
    if (m_isTriggered || m_isCooldowning) return;
    m_isTriggered = true;
    m_isCooldowning = true;
    m_onTriggerEnter.Invoke();
    engine::Log::Info("Skill Was Trigger");
}

void SkillController::Stop() {
    // Stopping a skill that is not running must not use one up.
    if (!m_isTriggered) return;
    // Cleared before the events, so a listener that calls Stop again returns at once and the count
    // drops only once.
    m_isTriggered = false;
    if (skillStat) m_timeTrigger = skillStat->timeTrigger;
    m_onStopWithType.Invoke(type);
    m_onStop.Invoke();
}

void SkillController::ForceStop() {
    m_isTriggered = false;
    m_isCooldowning = false;
    StopAllCoroutines();
    LoadStat();
}

void SkillController::LoadStat() {
    if (!skillStat) return;
    m_cooldownTime = skillStat->cooldownTime;
    m_timeTrigger = skillStat->timeTrigger;
}

void SkillController::ReduceTriggerTime() {
    if (!m_isTriggered) return;
    m_timeTrigger -= engine::Time::deltaTime();
    // Stop refills the timer, so in the ending frame the update event below sees IsTriggered false
    // and, with a positive timeTrigger, a TriggerProgress of 1.
    if (m_timeTrigger <= 0.0f) Stop();
    m_onTriggerUpdate.Invoke();
}

void SkillController::ReduceCooldownTime() {
    if (!m_isCooldowning) return;
    m_cooldownTime -= engine::Time::deltaTime();
    // Raised before the end test, so listeners can see a value just below zero: 0.01 left minus a
    // 0.016 frame gives -0.006.
    m_onCooldown.Invoke();
    if (m_cooldownTime <= 0.0f) {
        m_isCooldowning = false;
        m_onCooldownStop.Invoke();
        if (skillStat) m_cooldownTime = skillStat->cooldownTime;
    }
}

void SkillController::CoreHandle() {
    // The effect goes first, so when both run out in one frame OnStop comes before OnCooldownStop.
    ReduceTriggerTime();
    ReduceCooldownTime();
}

}  // namespace Corvane::Brasswing
