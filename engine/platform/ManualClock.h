#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// A clock that only moves when told, for tests of anything that depends on the date. It
// keeps milliseconds; UtcNow() gives the whole second the moment falls in.
//   ManualClock clock(std::chrono::sys_days{2026y / 3 / 1}, std::chrono::hours{1});
//   clock.Advance(std::chrono::hours{24});
//   clock.Advance(std::chrono::milliseconds{299'900});
class ManualClock final : public Clock {
public:
    explicit ManualClock(sys_milliseconds utc = {}, std::chrono::seconds utcOffset = {})
        : m_utc(utc), m_offset(utcOffset) {}

    std::chrono::sys_seconds UtcNow() const override { return std::chrono::floor<std::chrono::seconds>(m_utc); }
    std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds) const override { return m_offset; }
    sys_milliseconds UtcNowMs() const override { return m_utc; }

    void Set(sys_milliseconds utc) { m_utc = utc; }
    void Advance(std::chrono::milliseconds by) { m_utc += by; }
    void SetUtcOffset(std::chrono::seconds offset) { m_offset = offset; }

private:
    sys_milliseconds m_utc;
    std::chrono::seconds m_offset;
};

}  // namespace engine
