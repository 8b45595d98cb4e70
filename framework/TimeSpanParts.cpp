/*
 * Splits seconds into clock components by way of a whole-millisecond integer and pads numbers to
 * two digits, the two halves of building a time text.
 */
#include "framework/TimeSpanParts.h"

#include <fmt/format.h>

#include <cmath>

namespace Corvane {

namespace {
constexpr double kMaxMilliseconds = 9.2e15;
}  // namespace

TimeSpanParts TimeSpanParts::FromSeconds(double seconds) {
    double milliseconds = std::isnan(seconds) ? 0.0 : seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
    // Clamping comes before the cast, since converting a double outside the int64 range is
    // undefined; infinities end up at the limits too.
    if (milliseconds > kMaxMilliseconds) milliseconds = kMaxMilliseconds;
    if (milliseconds < -kMaxMilliseconds) milliseconds = -kMaxMilliseconds;
    const auto total = static_cast<std::int64_t>(milliseconds);
    const std::int64_t totalSeconds = total / 1000;
    TimeSpanParts parts;
    parts.seconds = static_cast<int>(totalSeconds % 60);
    parts.minutes = static_cast<int>(totalSeconds / 60 % 60);
    parts.hours = static_cast<int>(totalSeconds / 3600 % 24);
    return parts;
}

std::string FormatD2(std::int64_t value) {
    // A width of 2 would count the minus sign and give "-5" instead of "-05".
    if (value < 0) return "-" + fmt::format("{:02}", -value);
    return fmt::format("{:02}", value);
}

}  // namespace Corvane
