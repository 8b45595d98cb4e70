#pragma once

#include <string_view>

namespace Corvane::Brasswing {

// A stand-in gameplay screen for looking at the drawing back end before the real
// gameplay scene exists: the background, five battle slots behind the shield wall, a
// bench of ten slots, units of twelve types with their numbers, enemies of every kind
// walking left, bullets, effects and a HUD drawn on the screen overlay. Every position
// comes from the same layout the sprites were drawn for (a 10.8 × 19.2 unit view).
class DemoScene {
public:
    static constexpr std::string_view kName = "Demo";

    // Registers the scene under kName.
    static void Register();
    // Creates the scene's objects in the current scene.
    static void Build();

    // Layout, in world units.
    static constexpr float kCameraSize = 9.6f;
    static constexpr float kLaneY[5] = {5.6f, 4.0f, 2.4f, 0.8f, -0.8f};
    static constexpr float kBattleSlotX = -4.3f;
    static constexpr float kShieldX = -3.25f;
    static constexpr float kBenchX[5] = {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f};
    static constexpr float kBenchY[2] = {-4.4f, -6.2f};
    // The bench slot left empty (row, column), so the slot itself shows.
    static constexpr int kEmptyBenchRow = 1;
    static constexpr int kEmptyBenchColumn = 4;
};

}  // namespace Corvane::Brasswing
