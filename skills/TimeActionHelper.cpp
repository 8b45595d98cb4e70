/*
 * Stores moments as text records in a list the caller owns and answers how long ago they were.
 * Writes pass through TimeText and UpdateAction, reads through FindActionTime and ParseTime, and
 * both sides build the record key with KeyOf. Only the list in memory changes here; saving it is
 * up to the caller.
 */
#include "skills/TimeActionHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

namespace Corvane::Brasswing {

namespace {

constexpr double kSecondsPerDay = 86'400.0;

TimeActionHelper::List::iterator FindRecord(TimeActionHelper::List& list, const std::string& fullKey) {
    return std::find_if(list.begin(), list.end(),
                        [&](const TimeActionUserData& record) { return record.key == fullKey; });
}

}  // namespace

// The pointer leads into the list itself, so it must not be used after the record is erased, as
// FindActionTime may do.
TimeActionUserData* TimeActionHelper::GetAction(List& list, std::string_view key) {
    const auto found = FindRecord(list, KeyOf(key));
    return found != list.end() ? &*found : nullptr;
}

// Overwrites an existing record and appends only when there is none, which keeps one record per
// key.
void TimeActionHelper::UpdateAction(List& list, std::string_view key, const std::string& value) {
    if (TimeActionUserData* record = GetAction(list, key)) {
        record->value = value;
        return;
    }
    list.emplace_back(KeyOf(key), value);
}

void TimeActionHelper::SetActionTime(List& list, std::string_view action) {
    SetActionTime(list, action, GetCurrentTime());
}

void TimeActionHelper::SetActionTime(List& list, std::string_view action, double time) {
    UpdateAction(list, action, TimeText(time));
}

std::optional<double> TimeActionHelper::FindActionTime(List& list, std::string_view action) {
    const auto found = FindRecord(list, KeyOf(action));
    if (found == list.end()) return std::nullopt;
    if (const std::optional<double> time = ParseTime(found->value)) return time;
    engine::Log::Error("Time action {} holds \"{}\", which is not a time; it counts as never set", found->key,
                       found->value);
    // Erased after the log has used its text. With the record gone the next read finds nothing, so
    // the error is not logged again for it.
    list.erase(found);
    return std::nullopt;
}

double TimeActionHelper::GetActionTime(List& list, std::string_view action) {
    return FindActionTime(list, action).value_or(0.0);
}

double TimeActionHelper::GetActionDeltaTime(List& list, std::string_view action) {
    const double stored = GetActionTime(list, action);
    // GetActionTime gives 0 for a missing record; without this test the result would be the whole
    // clock value.
    if (stored == 0.0) return 0.0;
    return GetCurrentTime() - stored;
}

bool TimeActionHelper::IsActionAvailable(List& list, std::string_view action, int time, bool availableFirstTime) {
    if (const std::optional<double> stored = FindActionTime(list, action))
        return std::trunc(GetCurrentTime() - *stored) >= time;
    // When the first time is not available, the wait starts with this call. When it is, nothing is
    // stored and the caller must set the time itself.
    if (!availableFirstTime) SetActionTime(list, action);
    return availableFirstTime;
}

double TimeActionHelper::GetCurrentTime() { return GetCurrentTimeInMills() / 1000.0; }

double TimeActionHelper::GetCurrentTimeInDays() { return GetCurrentTime() / kSecondsPerDay; }

double TimeActionHelper::GetCurrentTimeInMills() {
    const auto now = engine::PlatformServices::Current().clock().LocalNowMs();
    return static_cast<double>(now.time_since_epoch().count());
}

std::string TimeActionHelper::TimeText(double time) {
    std::array<char, 64> buffer{};
    // Without a precision to_chars writes the shortest text that reads back as the same double,
    // and it ignores the locale, so a decimal comma cannot appear.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), time);
    if (error != std::errc{}) return "0";
    return std::string(buffer.data(), end);
}

std::optional<double> TimeActionHelper::ParseTime(std::string_view text) {
    double value = 0.0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be a number, so "12x" is refused. The finite test is needed because
    // from_chars accepts "inf" and "nan", which would spoil the time differences.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace Corvane::Brasswing
