#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// The machine's clock and time zone.
class SystemClock final : public Clock {
public:
    std::chrono::sys_seconds UtcNow() const override;
    std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds moment) const override;
    sys_milliseconds UtcNowMs() const override;
};

}  // namespace engine
