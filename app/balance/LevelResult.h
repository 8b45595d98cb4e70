#pragma once

#include <optional>
#include <string>

namespace balance {

// How one headless level run ended, read from the lines the game prints.
struct LevelResult {
    bool won = false;
    double seconds = 0.0;
    int shieldPercent = 0;
    int coinsEarned = 0;
    int coinsSpent = 0;
    int enemiesKilled = 0;

    // The result told by the run's "level won ..." or "level lost ..." line; none when the
    // output holds neither (the run was refused or broke off).
    static std::optional<LevelResult> FromOutput(const std::string& output);
};

}  // namespace balance
