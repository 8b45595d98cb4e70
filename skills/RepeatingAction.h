#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "skills/TimeActionHelper.h"

#include <string>

namespace Corvane::Brasswing {

// A period that runs on the wall clock, also while the game is closed: the save data keeps
// the moment the current period began under "<action>_time". Each evaluation answers
// with one of two events: the period is over (onActionReached) or still running
// (onActionWaiting). At its first start ever the period is placed so that it is first
// found over m_inTimeSeconds later; the player data is then saved.
//
// Without the save data there is nothing to compare with, and evaluations do nothing.
class RepeatingAction : public engine::Behaviour {
public:
    RepeatingAction() = default;
    RepeatingAction(std::string actionName, int repeatRateSeconds, int inTimeSeconds)
        : m_actionName(std::move(actionName)), m_repeatRateSeconds(repeatRateSeconds), m_inTimeSeconds(inTimeSeconds) {}

    engine::Event<> onActionReached;
    engine::Event<> onActionWaiting;

    const std::string& ActionName() const { return m_actionName; }
    int RepeatRateSeconds() const { return m_repeatRateSeconds; }

    // No record, or at least the period in whole seconds since the stored moment.
    bool IsActionReached() const;
    // Evaluates: a period that is over starts again now (and is saved), then
    // onActionReached; otherwise onActionWaiting.
    virtual void UpdateAction();

    void Start() override;

protected:
    // The save data's time-action list; nullptr when there is no save data.
    static TimeActionHelper::List* TimeActions();
    static void SavePlayerData();

    std::string m_actionName;
    int m_repeatRateSeconds = 1;
    int m_inTimeSeconds = 0;
};

}  // namespace Corvane::Brasswing
