#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Corvane::Brasswing {

// Moves its object (a camera) smoothly up to a target that is above it; it never follows
// a target down, and never goes below 0 in x or y. It stays at z = -10, in front of the
// scene.
class CameraFollow : public engine::Behaviour {
public:
    static constexpr float kCameraZ = -10.0f;

    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    float smoothFactor = 0.0f;

    void FixedUpdate() override;
};

}  // namespace Corvane::Brasswing
