#pragma once

#include "data/SkillCollectedType.h"
#include "engine/core/Behaviour.h"
#include "framework/IActionEventDispatcher.h"

#include <any>
#include <functional>
#include <string>

namespace Corvane::Brasswing {

// Tells, one line each with the game time, every collected skill that is triggered (and
// how many are left) and every booster bought (and which boosters run then), so a headless
// run shows what the player, or the autoplayer, spent.
class SkillReporter : public engine::Behaviour, public ActionEventDispatcher::IActionEventDispatcher {
public:
    using ReportLine = std::function<void(const std::string& line)>;

    explicit SkillReporter(ReportLine report) : m_report(std::move(report)) {}

    void OnEnable() override;
    void OnDisable() override;

    void RegisterEvents() override;
    void UnregisterEvents() override;

    // "RainOfMissile" → "missile rain"; the names a player reads.
    static std::string SkillName(SkillCollectedType type);

private:
    template <SkillCollectedType Type>
    void OnSkillTriggered() {
        SaySkill(Type);
    }
    template <SkillCollectedType Type>
    void ListenTo(bool on);
    void Listen(bool on);
    void SaySkill(SkillCollectedType type) const;
    void OnBoosterBought(const std::any& param);
    void Say(const std::string& line) const;

    ReportLine m_report;
};

}  // namespace Corvane::Brasswing
