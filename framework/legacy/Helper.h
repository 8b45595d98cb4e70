#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Corvane {

// The framework's first set of shortcuts, kept for code written against it; the game uses
// Corvane::Brasswing::Helper.
class Helper {
public:
    // Attaches obj to root keeping its world placement, then puts it at root's origin with
    // that local scale and no rotation.
    static void AssignToRoot(engine::Transform* root, engine::Transform* obj, engine::Vector3 scale);
    // Destroys every child of root (at the end of the frame).
    static void ClearChilds(engine::Transform* root);
    // Width and height of the main camera's view in world units; zero without a camera.
    static engine::Vector2 Get2DCamSize();
    // (level / 2 in whole numbers - 0.5) * 0.5.
    static float UpgradeForm(int level);
};

}  // namespace Corvane
