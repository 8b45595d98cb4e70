/*
 * Reads the system clock, floored to seconds or milliseconds, and asks the C library for the local
 * zone's offset at a given moment.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>

namespace engine {

std::chrono::sys_seconds SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

Clock::sys_milliseconds SystemClock::UtcNowMs() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffsetAt(std::chrono::sys_seconds moment) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // A moment that can't be converted counts as UTC.
    if (localtime_r(&seconds, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace engine
