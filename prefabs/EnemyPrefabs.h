#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace Corvane::Brasswing {

// The enemies the scenes show until the enemies' own templates exist.
class EnemyPrefabs {
public:
    // A pooled stand-in for the enemy kind `key`: its picture, a kinematic body with a
    // box collider, and a lane walker at `speed` world units a second.
    static void BuildStandIn(engine::GameObject& root, const std::string& key, float speed);
    // An enemy of a still picture of the battle: picture `kind` on `lane` at x, walking
    // left at `speed` and looping back, with its health bar filled to `health` (0 to 1).
    static engine::GameObject* BuildPictured(const char* kind, int lane, float x, float speed, float health);
};

}  // namespace Corvane::Brasswing
