#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// A clock that only moves when told, for tests of anything that depends on the date.
//   ManualClock clock(std::chrono::sys_days{2026y / 3 / 1}, std::chrono::hours{1});
//   clock.Advance(std::chrono::hours{24});
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::chrono::sys_seconds utc = {}, std::chrono::seconds utcOffset = {})
        : m_utc(utc), m_offset(utcOffset) {}

    std::chrono::sys_seconds UtcNow() const override { return m_utc; }
    std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds) const override { return m_offset; }

    void Set(std::chrono::sys_seconds utc) { m_utc = utc; }
    void Advance(std::chrono::seconds by) { m_utc += by; }
    void SetUtcOffset(std::chrono::seconds offset) { m_offset = offset; }

private:
    std::chrono::sys_seconds m_utc;
    std::chrono::seconds m_offset;
};

}  // namespace engine
