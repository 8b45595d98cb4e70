#pragma once

#include "prefabs/BoardArt.h"

#include <string_view>

namespace Corvane::Brasswing {

// A stand-in gameplay screen for looking at the drawing back end before the real
// gameplay scene exists: the background, five battle slots behind the shield wall, a
// bench of ten slots, units of twelve types with their numbers, enemies of every kind
// walking left, bullets, effects and a HUD drawn on the screen overlay.
class DemoScene {
public:
    static constexpr std::string_view kName = "Demo";

    // Registers the scene under kName.
    static void Register();
    // Creates the scene's objects in the current scene.
    static void Build();

    // Layout, in world units (the board's own).
    static constexpr float kCameraSize = BoardArt::kCameraSize;
    static constexpr const float (&kLaneY)[5] = BoardArt::kLaneY;
    static constexpr float kBattleSlotX = BoardArt::kBattleSlotX;
    static constexpr float kShieldX = BoardArt::kShieldX;
    static constexpr const float (&kBenchX)[5] = BoardArt::kBenchX;
    static constexpr const float (&kBenchY)[2] = BoardArt::kBenchY;
    // The bench slot left empty (row, column), so the slot itself shows.
    static constexpr int kEmptyBenchRow = 1;
    static constexpr int kEmptyBenchColumn = 4;
};

}  // namespace Corvane::Brasswing
