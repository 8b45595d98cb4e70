#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace engine {

class Collider2D;

// Physics queries and world settings. Every query first brings bodies up to date with
// their Transforms, sees only colliders enabled on active objects (triggers included)
// whose object's layer is in the mask, and never depends on the frame time, so it is safe
// while the game is paused. Results that list several colliders at the same distance list
// them in creation order.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    // Rays shorter than this are point queries.
    static constexpr float kMinimumRayLength = 1e-6f;
    // An unlimited ray stops this far away.
    static constexpr float kMaximumRayLength = 1e6f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider along the ray. A ray that starts inside a collider hits it at
    // its origin (distance 0, fraction 0, normal against the ray). A ray with a zero
    // direction or a length below kMinimumRayLength (a paused game's swept test) finds what
    // lies under its origin. A non-finite origin hits nothing.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers);
    // Every collider along the ray, nearest first: those containing the origin, then the
    // others by distance. Each collider is listed once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = kDefaultRaycastLayers);
    // Colliders overlapping the circle (touching counts); a radius of 0 or less is a point.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);

    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    // Whether trigger contacts (and collisions) between the two layers are reported.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static int GetLayerCollisionMask(int layer);
    static void SyncTransforms();
};

}  // namespace engine
