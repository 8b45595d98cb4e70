#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace Corvane {

// A label that shows a number of seconds ("01:05") and counts it up or down once a second.
// The text goes to the object's TextMesh when it has one, and to onTextUpdated, and can
// always be read back with text().
class TimerText : public engine::Behaviour {
public:
    // Text colour above the notice threshold, and at or below it.
    engine::Color normal = engine::Color::white();
    engine::Color timeOut = engine::Color{1.0f, 0.25f, 0.25f, 1.0f};
    bool countUp = true;
    bool runOnStart = false;
    // The shown time in whole seconds.
    float timeValue = 0.0f;
    int timeOutNotice = 5;
    bool showHour = false;
    bool showMinute = true;
    bool showSecond = true;
    // Raised one second after a countdown showed 0.
    engine::Event<> OnCountDownComplete;
    // Raised on every one-second step of a countdown, before the value drops.
    engine::Event<> OnCounting;
    bool isRunning = false;
    // Receives every text the label shows, with its colour.
    std::function<void(const std::string& text, engine::Color color)> onTextUpdated;

    // The smooth reading: lowered by the frame time every frame while running.
    float CurTime() const { return m_curTime; }
    const std::string& text() const { return m_text; }
    engine::Color color() const { return m_color; }

    void Start() override;
    void Update() override;

    // Starts counting on host (on this label when null); does nothing while running.
    void Run(engine::Behaviour* host = nullptr);
    // timeValue and the smooth reading become max(value, 0); the text is redrawn.
    void SetTime(float value);
    // Changes timeValue without redrawing.
    void UpdateTime(float value);
    void AddTime(int value);
    void Stop();
    // Counts again on this label.
    void Resume();
    void UpdateText();

private:
    engine::Routine UpdateTimer();
    void StartRoutine(engine::Behaviour* host);
    std::string FormatTime() const;

    float m_curTime = 0.0f;
    engine::RoutineHandle m_updateTimer;
    engine::Ref<engine::Behaviour> m_routineHost;
    std::string m_text;
    engine::Color m_color = engine::Color::white();
};

}  // namespace Corvane
