#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace balance {

// What the balance runner was asked for.
struct BalanceOptions {
    int firstLevel = 1;  // as players count them, from 1
    int lastLevel = 20;
    int seeds = 10;
    int jobs = 2;
    std::filesystem::path out;
    std::filesystem::path game;  // the brasswing executable
    std::filesystem::path assets;
    bool check = false;  // exit 1 when the tuned content misses a goal
};

struct BalanceParse {
    std::optional<BalanceOptions> options;
    int exitCode = 0;
};

// --levels A-B, --seeds N, --out DIR, [--jobs J] [--game PATH] [--assets DIR] [--check].
// A malformed or out-of-range value prints a clear message and exits 2; the level range
// is checked against the game's own level list (levelCount).
BalanceParse ParseBalanceCommandLine(int argc, char** argv, const std::filesystem::path& defaultGame,
                                     const std::filesystem::path& defaultAssets);

}  // namespace balance
