/*
 * Checks number formatting by comparing the returned strings with literals, from rounding, digit
 * grouping and zero padding to negative zero, NaN and infinity.
 */
#include "engine/ui/TextFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using engine::TextFormat;

TEST(TextFormat, NumbersReadAsWorkedOutByHand) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // 12.5 is an exact binary tie and goes to the even 12, while -0.04 rounds to zero and loses
    // its sign. Padding counts digits without the minus, so -5 at width 3 gives -005.
    const Case cases[] = {
        {TextFormat::Fixed(2.46, 1), "2.5"},
        {TextFormat::Fixed(3.0, 1), "3.0"},
        {TextFormat::Fixed(-0.04, 1), "0.0"},
        {TextFormat::Fixed(12.5, 0), "12"},
        {TextFormat::Grouped(1234567), "1,234,567"},
        {TextFormat::Grouped(999), "999"},
        {TextFormat::Grouped(-1234.4), "-1,234"},
        {TextFormat::Grouped(1000, 2), "1,000.00"},
        {TextFormat::Padded(7, 2), "07"},
        {TextFormat::Padded(123, 2), "123"},
        {TextFormat::Padded(-5, 3), "-005"},
        {TextFormat::General(1.5f), "1.5"},
        {TextFormat::General(0.1f), "0.1"},
        {TextFormat::General(-0.0f), "0"},
        {TextFormat::Fixed(std::numeric_limits<double>::quiet_NaN(), 1), "NaN"},
        {TextFormat::Grouped(-std::numeric_limits<double>::infinity()), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
