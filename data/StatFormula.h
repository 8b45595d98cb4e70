#pragma once

namespace Corvane::Brasswing {

// Sums and roundings the stat records share on top of Helper's level step. Single
// precision, summed in level order, so every caller gets the very same value.
class StatFormula {
public:
    // step * Helper::UpgradeForm(k, factor) summed for k = 0 .. lastLevel; 0 when
    // lastLevel < 0.
    static float LevelSum(float step, float factor, int lastLevel);
    // Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
    static int RoundHalfToEven(float value);
};

}  // namespace Corvane::Brasswing
