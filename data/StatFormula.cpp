/*
 * Adds up level steps and rounds halves to even for the stat records.
 */
#include "data/StatFormula.h"

#include "framework/Helper.h"

#include <cmath>

namespace Corvane::Brasswing {

float StatFormula::LevelSum(float step, float factor, int lastLevel) {
    float sum = 0.0f;
    for (int k = 0; k <= lastLevel; ++k) sum += step * Helper::UpgradeForm(k, factor);
    return sum;
}

int StatFormula::RoundHalfToEven(float value) {
    const float nearest = std::round(value);
    const bool isHalf = std::fabs(value - std::trunc(value)) == 0.5f;
    if (!isHalf) return static_cast<int>(nearest);
    // Halving first picks the even neighbour: 12.5 becomes 6.25, rounds to 6 and gives 12, where
    // std::round alone gives 13.
    return static_cast<int>(2.0f * std::round(value / 2.0f));
}

}  // namespace Corvane::Brasswing
