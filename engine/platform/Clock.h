#pragma once

#include <chrono>

namespace engine {

// Wall-clock time for daily rewards, offers and time stamps: UTC and the player's local
// time. The frame clock (Time) is separate and unaffected. Tests hand in a ManualClock.
class Clock {
public:
    using sys_milliseconds = std::chrono::sys_time<std::chrono::milliseconds>;
    using local_milliseconds = std::chrono::local_time<std::chrono::milliseconds>;

    virtual ~Clock() = default;
    virtual std::chrono::sys_seconds UtcNow() const = 0;
    // The local time zone's offset from UTC at that moment (daylight saving included).
    virtual std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds moment) const = 0;
    // The same moment to the millisecond, for stamps that must tell 299.9 s from 300 s. A
    // clock that only knows whole seconds answers with UtcNow().
    virtual sys_milliseconds UtcNowMs() const { return UtcNow(); }

    std::chrono::local_seconds LocalNow() const {
        const std::chrono::sys_seconds now = UtcNow();
        return std::chrono::local_seconds{now.time_since_epoch() + UtcOffsetAt(now)};
    }
    local_milliseconds LocalNowMs() const {
        const sys_milliseconds now = UtcNowMs();
        const std::chrono::seconds offset = UtcOffsetAt(std::chrono::floor<std::chrono::seconds>(now));
        return local_milliseconds{now.time_since_epoch() + offset};
    }
};

}  // namespace engine
