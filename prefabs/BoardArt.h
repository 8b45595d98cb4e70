#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

#include <string>

namespace Corvane::Brasswing {

// Templates of the board's art shared by the scenes that draw it: the camera, sprites from the
// sprite catalog, unit figures with their numbers, and the board itself. Every position
// comes from one layout, the one the sprites were drawn for (a 10.8 × 19.2 unit view with
// the lanes on top, the battle slots and the shield at their left end, the bench below).
class BoardArt {
public:
    static constexpr float kCameraSize = 9.6f;
    static constexpr float kLaneY[5] = {5.6f, 4.0f, 2.4f, 0.8f, -0.8f};
    static constexpr float kLaneStartX = 6.2f;
    static constexpr float kBattleSlotX = -4.3f;
    static constexpr float kShieldX = -3.25f;
    static constexpr float kBenchX[5] = {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f};
    static constexpr float kBenchY[2] = {-4.4f, -6.2f};
    static constexpr float kUnitScale = 0.8f;
    static constexpr float kEnemyScale = 0.8f;

    static engine::GameObject* BuildCamera();
    // A sprite at a world position (or a local one under parent).
    static engine::GameObject* AddSprite(const std::string& name, const std::string& sprite, engine::Vector3 position,
                                         const char* layer, int order = 0, float scale = 1.0f,
                                         engine::Transform* parent = nullptr);
    // A chicken of gun type `type` (0-based) with its number ("01" for type 0).
    static engine::GameObject* BuildUnit(int type, engine::Vector3 position);
    // The background, battle slots, shield wall and bench slots.
    static void BuildBoard();
    // Units on the battle slots (one per lane, lane 0 first) and the bench (row by row,
    // -1 leaves a slot empty).
    static void PlaceUnits(const int (&battleTypes)[5], const int (&benchTypes)[2][5]);
};

}  // namespace Corvane::Brasswing
