/*
 * Writes numbers as text through fmt, with the non-finite values and negative zero settled apart
 * from it. Grouped builds on Fixed, so rounding is done before the separators go in.
 */
#include "engine/ui/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const char* NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

std::string WithoutNegativeZero(std::string text) {
    // Drops the sign if nothing but zeros follows: -0.04 with one decimal gives "-0.0", which
    // becomes "0.0".
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace

std::string TextFormat::Fixed(double value, int decimals) {
    if (const char* special = NonFinite(value)) return special;
    return WithoutNegativeZero(fmt::format("{:.{}f}", value, std::clamp(decimals, 0, 15)));
}

std::string TextFormat::Grouped(double value, int decimals) {
    std::string plain = Fixed(value, decimals);
    if (NonFinite(value) != nullptr) return plain;
    const bool negative = !plain.empty() && plain[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string grouped = plain.substr(0, start);
    for (std::size_t index = start; index < point; ++index) {
        // A comma goes in where the digits left before the point are a multiple of three; in
        // "-1234.5" that is before the 2, giving "-1,234.5".
        if (index > start && (point - index) % 3 == 0) grouped += ',';
        grouped += plain[index];
    }
    return grouped + plain.substr(point);
}

std::string TextFormat::Padded(long long value, int digits) {
    const int width = std::clamp(digits, 0, 32);
    // The sign is not counted in the width, so -7 with two digits is "-07". Negating as unsigned
    // keeps the lowest long long from overflowing.
    if (value < 0) return "-" + fmt::format("{:0{}}", -static_cast<unsigned long long>(value), width);
    return fmt::format("{:0{}}", value, width);
}

std::string TextFormat::General(float value) {
    if (const char* special = NonFinite(value)) return special;
    if (value == 0.0f) return "0";
    return fmt::format("{}", value);
}

}  // namespace engine
