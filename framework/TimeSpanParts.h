#pragma once

#include <cstdint>
#include <string>

namespace Corvane {

// The components of a span of seconds as the time texts show them: the span is rounded to
// whole milliseconds, then split into hours of the day (0-23), minutes (0-59) and seconds
// (0-59), each truncated toward zero (negative spans give negative components).
struct TimeSpanParts {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    // Not-a-number counts as 0; spans beyond about 290 000 years are clamped.
    static TimeSpanParts FromSeconds(double seconds);
};

// At least two digits, the sign in front: 5 -> "05", -5 -> "-05", 123 -> "123".
std::string FormatD2(std::int64_t value);

}  // namespace Corvane
