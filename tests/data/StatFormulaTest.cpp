#include "data/StatFormula.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

TEST(StatFormulaTest, LevelSumCountsLevelsZeroThroughLast) {
    EXPECT_FLOAT_EQ(StatFormula::LevelSum(10.0f, 2.0f, 3), 15.0f) << "10 * (0 + 0.25 + 0.5 + 0.75)";
    EXPECT_FLOAT_EQ(StatFormula::LevelSum(10.0f, 2.0f, 0), 0.0f);
    EXPECT_FLOAT_EQ(StatFormula::LevelSum(10.0f, 2.0f, -1), 0.0f);
}

TEST(StatFormulaTest, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        float value;
        int rounded;
    } cases[] = {{12.5f, 12}, {13.5f, 14}, {0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const auto& c : cases) EXPECT_EQ(StatFormula::RoundHalfToEven(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace Corvane::Brasswing
