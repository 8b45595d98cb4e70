#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace Corvane::Brasswing {

// Keeps its object at a fixed height relative to the main camera (taken when it wakes
// up), while its own x drifts by offset.x each frame and z is offset.z.
class FollowCamOffset : public engine::Behaviour {
public:
    engine::Vector3 offset;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> m_cam;
};

}  // namespace Corvane::Brasswing
