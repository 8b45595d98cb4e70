#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace Corvane::Brasswing {

// Places the limit area at the left edge of the camera's view, plus an offset, when the
// scene starts.
class LimitAreaSceneFitter : public engine::Behaviour {
public:
    engine::Vector2 offset;

    void Start() override;

private:
    engine::Vector2 m_camSize;
};

}  // namespace Corvane::Brasswing
