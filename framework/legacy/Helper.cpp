/*
 * Resets an object's local transform under a new parent and computes a value from a level;
 * clearing children and measuring the camera are forwarded to Brasswing::Helper.
 */
#include "framework/legacy/Helper.h"

#include "framework/Helper.h"

namespace Corvane {

void Helper::AssignToRoot(engine::Transform* root, engine::Transform* obj, engine::Vector3 scale) {
    if (obj == nullptr) return;
    obj->SetParent(root, true);
    obj->SetLocalPosition({});
    obj->SetLocalScale(scale);
    obj->SetLocalRotation(0.0f);
}

void Helper::ClearChilds(engine::Transform* root) { Brasswing::Helper::ClearChilds(root); }

engine::Vector2 Helper::Get2DCamSize() { return Brasswing::Helper::Get2DCamSize(); }

// Integer division pairs the levels: 2 and 3 both give 0.25, 4 and 5 give 0.75.
float Helper::UpgradeForm(int level) { return (static_cast<float>(level / 2) - 0.5f) * 0.5f; }

}  // namespace Corvane
