#pragma once

#include <string>

namespace engine {

// The number formats interface texts are written with, so every counter reads the same:
//   Fixed(2.46, 1)     "2.5"      one decimal ("f1")
//   Grouped(1234567)   "1,234,567" thousands separators, no decimals ("n0")
//   Padded(7, 2)       "07"        at least two digits ("D2")
//   General(1.5f)      "1.5"       the shortest text that reads back as the same float
// Not-a-number and infinities are written "NaN", "Infinity" and "-Infinity"; a value that
// rounds to zero never shows as "-0".
class TextFormat {
public:
    static std::string Fixed(double value, int decimals);
    static std::string Grouped(double value, int decimals = 0);
    static std::string Padded(long long value, int digits);
    static std::string General(float value);
};

}  // namespace engine
