#pragma once

#include <chrono>

namespace engine {

// Wall-clock time for daily rewards, offers and time stamps: UTC and the player's local
// time. The frame clock (Time) is separate and unaffected. Tests hand in a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::sys_seconds UtcNow() const = 0;
    // The local time zone's offset from UTC at that moment (daylight saving included).
    virtual std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds moment) const = 0;

    std::chrono::local_seconds LocalNow() const {
        const std::chrono::sys_seconds now = UtcNow();
        return std::chrono::local_seconds{now.time_since_epoch() + UtcOffsetAt(now)};
    }
};

}  // namespace engine
