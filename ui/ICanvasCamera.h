#pragma once

namespace engine {
class Camera;
}

namespace Corvane::Plexo {

// A canvas that renders through a camera (the persistent dialog canvas). The interface
// toolkit's canvas implements it; SetCam finds it on its own object.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;

    // Null when the scene has no main camera.
    virtual void SetRenderCamera(engine::Camera* camera) = 0;
};

}  // namespace Corvane::Plexo
