/*
 * While the target is not below, each fixed step eases the object's height towards the target's
 * plus offset.y, and its x towards offset.x alone, ignoring the target's x.
 */
#include "ui/CameraFollow.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Corvane::Brasswing {

void CameraFollow::FixedUpdate() {
    if (!target) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 goal = target->position();
    if (goal.y < own.y) return;
    // Capping t at 1 prevents overshoot: from y 2 towards 7, t 0.25 gives 3.25 and t 1 gives 7.
    const float t = std::clamp(smoothFactor * engine::Time::deltaTime(), 0.0f, 1.0f);
    const float desiredX = offset.x;
    const float desiredY = goal.y + offset.y;
    const float x = std::max(0.0f, own.x + (desiredX - own.x) * t);
    const float y = std::max(0.0f, own.y + (desiredY - own.y) * t);
    transform()->SetPosition({x, y, kCameraZ});
}

}  // namespace Corvane::Brasswing
