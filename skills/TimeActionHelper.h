#pragma once

#include "data/TimeActionUserData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// Operations on the save data's time-action list: moments in time kept as text under the
// key "<action>_time". A moment is seconds since 1970-01-01 00:00:00 counted on the local
// wall clock (not UTC), read from the platform clock, written as the shortest decimal text
// that reads back as the same double.
//
// A stored text that is not a finite number counts as no record: the first read that meets
// it writes one error line and drops the record, so the next store starts it afresh.
class TimeActionHelper {
public:
    using List = std::vector<TimeActionUserData>;

    // The first record whose key is key + "_time"; nullptr when there is none. The pointer
    // lasts until the list changes.
    static TimeActionUserData* GetAction(List& list, std::string_view key);
    // Sets the value of that record, or appends a new one.
    static void UpdateAction(List& list, std::string_view key, const std::string& value);

    // Stores the current time (or the given one) for the action.
    static void SetActionTime(List& list, std::string_view action);
    static void SetActionTime(List& list, std::string_view action, double time);
    // The stored time; nothing when there is no readable record.
    static std::optional<double> FindActionTime(List& list, std::string_view action);
    static bool HasActionTime(List& list, std::string_view action) { return FindActionTime(list, action).has_value(); }
    // The stored time, 0 when there is none.
    static double GetActionTime(List& list, std::string_view action);
    // Current time minus the stored time; 0 when the stored time is 0 or missing.
    static double GetActionDeltaTime(List& list, std::string_view action);
    // With a record: whole seconds elapsed since it (truncated) are at least time. Without
    // one: availableFirstTime, and when that is false the current time is stored first.
    static bool IsActionAvailable(List& list, std::string_view action, int time, bool availableFirstTime);

    // Now on the local wall clock, since 1970-01-01 00:00:00.
    static double GetCurrentTime();
    static double GetCurrentTimeInDays();
    static double GetCurrentTimeInMills();

    // The text a moment is stored as, and the reading back; nothing for text that is not a
    // whole finite number.
    static std::string TimeText(double time);
    static std::optional<double> ParseTime(std::string_view text);

    static std::string KeyOf(std::string_view action) { return std::string(action) + "_time"; }
};

}  // namespace Corvane::Brasswing
