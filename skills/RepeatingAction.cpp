/*
 * Runs a repeating period by comparing a stored moment with the clock. Start gives the action a
 * first moment when it has none and then evaluates once through UpdateAction, which restarts a
 * finished period, saves it and raises an event.
 */
#include "skills/RepeatingAction.h"

#include "data/UserDataHandler.h"
#include "engine/core/Log.h"

namespace Corvane::Brasswing {

bool RepeatingAction::IsActionReached() const {
    TimeActionHelper::List* list = TimeActions();
    if (list == nullptr) return true;
    return TimeActionHelper::IsActionAvailable(*list, m_actionName, m_repeatRateSeconds, true);
}

void RepeatingAction::UpdateAction() {
    TimeActionHelper::List* list = TimeActions();
    if (list == nullptr) return;
    if (IsActionReached()) {
        TimeActionHelper::SetActionTime(*list, m_actionName);
        // Stored and saved before the event, so a listener that evaluates again measures from the
        // new moment, not the finished one.
        SavePlayerData();
        onActionReached.Invoke();
        return;
    }
    onActionWaiting.Invoke();
}

void RepeatingAction::Start() {
    TimeActionHelper::List* list = TimeActions();
    if (list == nullptr) {
        engine::Log::Warning("No save data: the time action {} is not evaluated", m_actionName);
        return;
    }
    if (!TimeActionHelper::HasActionTime(*list, m_actionName)) {
        // With a rate of 3600 and an in-time of 60 the stored moment is now minus 3540, so the
        // period is over 60 seconds later.
        const double firstStart = TimeActionHelper::GetCurrentTime() - m_repeatRateSeconds + m_inTimeSeconds;
        TimeActionHelper::SetActionTime(*list, m_actionName, firstStart);
        SavePlayerData();
    }
    UpdateAction();
}

TimeActionHelper::List* RepeatingAction::TimeActions() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    return saveData != nullptr ? &saveData->timeActions : nullptr;
}

void RepeatingAction::SavePlayerData() {
    if (UserDataHandler* saveData = UserDataHandler::Ins()) saveData->SaveData();
}

}  // namespace Corvane::Brasswing
