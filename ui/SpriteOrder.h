#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Corvane::Brasswing {

// Stamps its sprite with the next number of the stored "SpriteOrder" counter each time it
// is enabled, so a sprite enabled later is drawn above those enabled before it. The game
// flow controller sets the counter back to 0 when a level starts.
class SpriteOrder : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::SpriteRenderer> m_sp;
};

}  // namespace Corvane::Brasswing
