/*
 * Rewrites the body's whole velocity at each physics step, so leaving Playing takes effect at the
 * next one without any event.
 */
#include "level/LaneWalker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/GameController.h"

namespace Corvane::Brasswing {

void LaneWalker::FixedUpdate() {
    auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (body == nullptr) return;
    body->SetVelocity(GameController::IsPlaying() ? engine::Vector2{-m_speed, 0.0f} : engine::Vector2{});
}

}  // namespace Corvane::Brasswing
