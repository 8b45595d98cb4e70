#pragma once

namespace Corvane::Brasswing {

// The level formulas every stat record grows by. Single precision throughout, summed in
// level order, so a record reaches the same value however it got to its level.
class StatFormula {
public:
    // The share of a step that level `level` gives: level / factor * 0.5.
    static float UpgradeForm(int level, float factor);
    // step * UpgradeForm(k, factor) summed for k = 0 .. lastLevel; 0 when lastLevel < 0.
    static float LevelSum(float step, float factor, int lastLevel);
    // Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
    static int RoundHalfToEven(float value);
};

}  // namespace Corvane::Brasswing
