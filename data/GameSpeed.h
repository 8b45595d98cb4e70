#pragma once

#include <array>
#include <string>

namespace Corvane::Brasswing {

// The player's game speed: x1, x2 or x4. Fast play runs two or four frames of the usual
// length per shown frame instead of longer frames, so every rule, timer and random draw
// goes the same way at any speed; the pause dialog, which stops time, still stops it. The
// choice is a player setting kept in the save.
class GameSpeed {
public:
    GameSpeed() = delete;

    static constexpr std::array<int, 3> kSpeeds{1, 2, 4};

    // The saved speed; without save data, the speed the frame loop runs. A stored value
    // that is no speed (an edited save) reads as x1.
    static int Current();
    // x1 -> x2 -> x4 -> x1: saves the new speed and makes the frame loop run it.
    static int Cycle();
    // Makes the frame loop run the saved speed (a level starting).
    static void Apply();
    // Back to x1 for the frame loop, the saved choice kept (leaving the level).
    static void Reset();
    // "x1", "x2" or "x4".
    static std::string Label(int speed);

private:
    static bool IsSpeed(int speed);
    static int Next(int speed);
};

}  // namespace Corvane::Brasswing
