#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// A wall clock that moves with the frame loop: a starting moment plus the unscaled time
// the frames have run. A recorded run and its replay see the same dates at the same
// frames however fast either ran, so timers on the wall clock (boosters, free chests)
// end on the same frame in both.
class FrameClock final : public Clock {
public:
    FrameClock(sys_milliseconds start, std::chrono::seconds utcOffset) : m_start(start), m_offset(utcOffset) {}

    std::chrono::sys_seconds UtcNow() const override { return std::chrono::floor<std::chrono::seconds>(UtcNowMs()); }
    std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds) const override { return m_offset; }
    sys_milliseconds UtcNowMs() const override;

private:
    sys_milliseconds m_start;
    std::chrono::seconds m_offset;
};

}  // namespace engine
