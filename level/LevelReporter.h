#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "level/ShieldLine.h"
#include "level/Vorn_WaveController.h"

#include <any>
#include <functional>
#include <string>

namespace Corvane::Brasswing {

// Follows a level's events and tells them, one line each, with the game time: the start,
// each wave's begin and end (with the enemies that reached the shield line), and the end
// of the level. Headless runs print these lines.
class LevelReporter : public engine::Behaviour {
public:
    using ReportLine = std::function<void(const std::string& line)>;

    // onFinished runs once the level was completed or lost.
    LevelReporter(ReportLine report, ShieldLine* line, std::function<void()> onFinished)
        : m_report(std::move(report)), m_line(line), m_onFinished(std::move(onFinished)) {}

    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

private:
    // Registers (or removes) every listener, so the two lists cannot drift apart.
    void Listen(bool on);
    template <auto Method, typename Id>
    void Toggle(bool on, Id id);
    void Say(const std::string& line) const;
    int Reached() const;
    void Finish();

    void OnStarting(const std::any& param);
    void OnWaveBegin(const std::any& param);
    void OnWavePassed(const std::any& param);
    void OnCompleted(const std::any& param);
    void OnGameover(const std::any& param);

    ReportLine m_report;
    engine::Ref<ShieldLine> m_line;
    std::function<void()> m_onFinished;
    int m_waveNumber = 0;
    int m_waveCount = 0;
    int m_reachedAtWaveStart = 0;
};

}  // namespace Corvane::Brasswing
