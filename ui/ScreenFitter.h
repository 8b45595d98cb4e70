#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Corvane::Brasswing {

// Fits a sprite to the main camera's view (its width with fitX, its height with fitY,
// plus the offsets) when it wakes up, unless isOverride, and on every Fit() call.
class ScreenFitter : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sp;
    bool resetScale = false;
    bool fitX = false;
    bool fitY = false;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    bool isOverride = false;

    void Awake() override;
    void Fit();
};

}  // namespace Corvane::Brasswing
