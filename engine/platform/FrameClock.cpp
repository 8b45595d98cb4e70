/*
 * Rounds the frames' unscaled seconds to whole milliseconds, so 0.0166 s adds 17 ms.
 */
#include "engine/platform/FrameClock.h"

#include "engine/core/Time.h"

#include <cmath>

namespace engine {

Clock::sys_milliseconds FrameClock::UtcNowMs() const {
    return m_start + std::chrono::milliseconds(std::llround(Time::unscaledTime() * 1000.0));
}

}  // namespace engine
