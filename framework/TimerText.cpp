/*
 * Keeps a seconds value that a coroutine redraws and steps once a second, while Update lowers a
 * separate smooth reading every frame. Both depend on isRunning, which Run and Resume set before
 * starting the routine, as its loop would otherwise end at once. Stop clears the flag, sets the
 * smooth reading to the stepped value and cancels the routine.
 */
#include "framework/TimerText.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "framework/TimeSpanParts.h"

#include <algorithm>

namespace Corvane {

void TimerText::Start() {
    UpdateText();
    if (runOnStart) Run();
}

void TimerText::Update() {
    if (isRunning) m_curTime -= engine::Time::deltaTime();
}

void TimerText::Run(engine::Behaviour* host) {
    if (isRunning) return;
    isRunning = true;
    StartRoutine(host != nullptr ? host : this);
}

void TimerText::SetTime(float value) {
    timeValue = std::max(value, 0.0f);
    m_curTime = timeValue;
    UpdateText();
}

void TimerText::UpdateTime(float value) { timeValue = value; }

void TimerText::AddTime(int value) {
    timeValue += static_cast<float>(value);
    UpdateText();
}

void TimerText::Stop() {
    isRunning = false;
    if (!m_updateTimer) return;
    m_curTime = timeValue;
    if (m_routineHost) m_routineHost->StopCoroutine(m_updateTimer);
}

void TimerText::Resume() {
    isRunning = true;
    // A second routine would count twice as fast.
    if (engine::RoutineScheduler::Get().IsRunning(m_updateTimer)) return;
    StartRoutine(this);
}

void TimerText::UpdateText() {
    m_text = FormatTime();
    m_color = timeValue <= static_cast<float>(timeOutNotice) ? timeOut : normal;
    if (auto* mesh = gameObject()->GetComponent<engine::TextMesh>()) {
        mesh->SetText(m_text);
        mesh->SetColor(m_color);
    }
    if (onTextUpdated) onTextUpdated(m_text, m_color);
}

engine::Routine TimerText::UpdateTimer() {
    // The routine may run on another behaviour that outlives this label.
    const engine::Ref<TimerText> self = this;
    // Each value is drawn before its one-second wait, so 0 also stays visible for a second. A
    // countdown from 2 shows 2, 1 and 0, raises OnCounting twice and completes after three
    // seconds.
    while (isRunning) {
        UpdateText();
        co_await engine::WaitForSeconds{1.0f};
        if (!self) co_return;
        if (countUp) {
            timeValue += 1.0f;
        } else if (timeValue == 0.0f) {
            isRunning = false;
        } else {
            OnCounting.Invoke();
            timeValue -= 1.0f;
        }
    }
    Stop();
    OnCountDownComplete.Invoke();
}

void TimerText::StartRoutine(engine::Behaviour* host) {
    // Remembered because Stop has to cancel the routine on the behaviour that runs it, which need
    // not be this label.
    m_routineHost = host;
    m_updateTimer = host->StartCoroutine(UpdateTimer());
}

std::string TimerText::FormatTime() const {
    const TimeSpanParts parts = TimeSpanParts::FromSeconds(timeValue);
    // The flags are tested in order, so showSecond matters only when minutes and hours are both
    // shown. For 3665 seconds the results are "05", "01:05", "01:01" and "01:01:05".
    if (!showMinute) return FormatD2(parts.seconds);
    if (!showHour) return FormatD2(parts.minutes) + ":" + FormatD2(parts.seconds);
    if (!showSecond) return FormatD2(parts.hours) + ":" + FormatD2(parts.minutes);
    return FormatD2(parts.hours) + ":" + FormatD2(parts.minutes) + ":" + FormatD2(parts.seconds);
}

}  // namespace Corvane
