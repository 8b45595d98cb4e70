#pragma once

#include "engine/core/Behaviour.h"
#include "level/Vorn_WaveController.h"

#include <any>
#include <functional>
#include <string>

namespace Corvane::Brasswing {

// Follows a level's events and tells them, one line each, with the game time: the start,
// each wave's begin and end (enemies killed, coins earned and the shield's durability),
// and the end of the level, won or lost. Headless runs print these lines.
class LevelReporter : public engine::Behaviour {
public:
    using ReportLine = std::function<void(const std::string& line)>;
    // The shield's durability left, 0 to 1 (asked when a line tells it).
    using ShieldLeft = std::function<float()>;

    // Told once the level was completed (true) or lost (false).
    using Finished = std::function<void(bool won)>;

    LevelReporter(ReportLine report, ShieldLeft shieldLeft, Finished onFinished)
        : m_report(std::move(report)), m_shieldLeft(std::move(shieldLeft)), m_onFinished(std::move(onFinished)) {}

    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

    int killed() const { return m_killed; }

    // The line as a headless run prints it: "[  12.3 s] line", with the game time.
    static std::string Stamped(const std::string& line);
    int coinsEarned() const { return m_coinsEarned; }
    int coinsSpent() const { return m_coinsSpent; }

private:
    // Registers (or removes) every listener, so the two lists cannot drift apart.
    void Listen(bool on);
    template <auto Method, typename Id>
    void Toggle(bool on, Id id);
    void Say(const std::string& line) const;
    std::string ShieldText() const;
    // "1 enemy killed", "3 enemies killed".
    static std::string KilledText(int killed);
    void Finish(bool won);
    double PlayedSeconds() const;

    void OnStarting(const std::any& param);
    void OnWaveBegin(const std::any& param);
    void OnWavePassed(const std::any& param);
    void OnEnemyDied(const std::any& param);
    void OnCoinsChanged(const std::any& param);
    void OnCompleted(const std::any& param);
    void OnGameover(const std::any& param);

    ReportLine m_report;
    ShieldLeft m_shieldLeft;
    Finished m_onFinished;
    int m_waveNumber = 0;
    int m_waveCount = 0;
    int m_killed = 0;
    int m_killedAtWaveStart = 0;
    // Coins only count up here: money spent on units or repairs is not taken off.
    int m_coinsEarned = 0;
    int m_coinsEarnedAtWaveStart = 0;
    // Units, repairs, boosters and upgrades paid for in the level.
    int m_coinsSpent = 0;
    int m_lastCoins = 0;
    double m_startedAt = 0.0;
};

}  // namespace Corvane::Brasswing
