#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Corvane::Brasswing {

// On phones, centres its object on the main camera and scales it, keeping the aspect of
// its authored scale, to cover the camera's view (in hundredths of a world unit, the
// scale of a 100-pixels-per-unit picture): by the view's height when the view is wider
// than the picture, by its width otherwise. Tablets keep the authored layout.
class ResolutionFitter : public engine::Behaviour {
public:
    void OnEnable() override;

private:
    engine::Ref<engine::Camera> m_cam;
};

}  // namespace Corvane::Brasswing
