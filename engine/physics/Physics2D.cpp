#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeOverlap.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

bool IsFinite(Vector2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }

// Queries sync layers first, so the synced layer is the object's.
bool InMask(const Collider2D& collider, int layerMask) {
    return LayerMask(layerMask).Contains(PhysicsWorld::LayerOf(collider));
}

bool CreatedBefore(const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); }

// Unit length; zero for a zero or non-finite direction. Scaling first keeps huge and tiny
// components from overflowing or vanishing.
Vector2 UnitDirection(Vector2 direction) {
    if (!IsFinite(direction)) return {};
    const float largest = std::fmax(std::fabs(direction.x), std::fabs(direction.y));
    if (largest == 0.0f) return {};
    return (direction / largest).normalized();
}

// The segment a ray query sends to Box2D, or a point when there is no segment: Box2D
// asserts on zero-length rays.
struct Segment {
    b2Vec2 start;
    b2Vec2 end;
    Vector2 direction;
    float length = 0.0f;
    bool isPoint = true;
};

std::optional<Segment> MakeSegment(Vector2 origin, Vector2 direction, float distance) {
    if (!IsFinite(origin)) return std::nullopt;
    Segment segment;
    segment.direction = UnitDirection(direction);
    segment.length = distance > 0.0f ? std::fmin(distance, Physics2D::kMaximumRayLength) : 0.0f;
    const Vector2 end = origin + segment.direction * segment.length;
    segment.start.Set(origin.x, origin.y);
    segment.end.Set(end.x, end.y);
    const float minimum = Physics2D::kMinimumRayLength;
    segment.isPoint = (segment.end - segment.start).LengthSquared() < minimum * minimum;
    return segment;
}

template <typename Visit>
class FixtureVisitor final : public b2QueryCallback {
public:
    explicit FixtureVisitor(Visit visit) : m_visit(std::move(visit)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        m_visit(*fixture);
        return true;
    }

private:
    Visit m_visit;
};

template <typename Visit>
void VisitFixturesNear(const b2AABB& box, Visit visit) {
    FixtureVisitor<Visit> visitor(std::move(visit));
    PhysicsWorld::Get().box2dWorld().QueryAABB(&visitor, box);
}

// Colliders containing the point, in creation order.
std::vector<Collider2D*> CollidersAt(b2Vec2 point, int layerMask) {
    std::vector<Collider2D*> found;
    VisitFixturesNear(b2AABB{point, point}, [&](const b2Fixture& fixture) {
        Collider2D* collider = PhysicsWorld::ColliderOf(fixture);
        if (InMask(*collider, layerMask) && fixture.TestPoint(point)) found.push_back(collider);
    });
    std::sort(found.begin(), found.end(), CreatedBefore);
    return found;
}

Collider2D* FirstColliderAt(b2Vec2 point, int layerMask) {
    Collider2D* first = nullptr;
    VisitFixturesNear(b2AABB{point, point}, [&](const b2Fixture& fixture) {
        Collider2D* collider = PhysicsWorld::ColliderOf(fixture);
        if (!InMask(*collider, layerMask) || (first != nullptr && !CreatedBefore(collider, first))) return;
        if (fixture.TestPoint(point)) first = collider;
    });
    return first;
}

struct SegmentHit {
    Collider2D* collider = nullptr;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction = 0.0f;
};

bool Nearer(const SegmentHit& a, const SegmentHit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return CreatedBefore(a.collider, b.collider);
}

// Box2D reports fixtures along a ray in no particular order; returning the fraction clips
// the ray so only nearer ones follow.
class NearestHit final : public b2RayCastCallback {
public:
    explicit NearestHit(int layerMask) : m_layerMask(layerMask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = PhysicsWorld::ColliderOf(*fixture);
        if (!InMask(*collider, m_layerMask)) return -1.0f;
        const SegmentHit candidate{collider, point, normal, fraction};
        if (best.collider == nullptr || Nearer(candidate, best)) best = candidate;
        return best.fraction;
    }
    SegmentHit best;

private:
    int m_layerMask;
};

class AllHits final : public b2RayCastCallback {
public:
    explicit AllHits(int layerMask) : m_layerMask(layerMask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = PhysicsWorld::ColliderOf(*fixture);
        if (InMask(*collider, m_layerMask)) hits.push_back({collider, point, normal, fraction});
        return 1.0f;
    }
    std::vector<SegmentHit> hits;

private:
    int m_layerMask;
};

// Box2D's own world ray cast tests the shape of every fixture whose box the ray crosses
// before the callback can say its layer is not wanted. In a crowd (enemies piled up at the
// shield, each probing for it every step) nearly all of those tests are wasted, so this
// walks the same broad phase and skips fixtures outside the mask before their shape test.
// What reaches the callback, and in what order, is what Box2D's own cast would report.
class MaskedRayCast {
public:
    MaskedRayCast(const b2BroadPhase& broadPhase, int layerMask, b2RayCastCallback& callback)
        : m_broadPhase(broadPhase), m_layerMask(layerMask), m_callback(callback) {}

    // Called by the broad phase's tree; the answer clips (or ends) the ray as Box2D's is.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(m_broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        if (!InMask(*PhysicsWorld::ColliderOf(*fixture), m_layerMask)) return input.maxFraction;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex)) return input.maxFraction;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        return m_callback.ReportFixture(fixture, point, output.normal, fraction);
    }

private:
    const b2BroadPhase& m_broadPhase;
    int m_layerMask;
    b2RayCastCallback& m_callback;
};

void RayCastInMask(b2RayCastCallback& callback, const Segment& segment, int layerMask) {
    const b2BroadPhase& broadPhase = PhysicsWorld::Get().box2dWorld().GetContactManager().m_broadPhase;
    b2RayCastInput input;
    input.p1 = segment.start;
    input.p2 = segment.end;
    input.maxFraction = 1.0f;
    MaskedRayCast masked(broadPhase, layerMask, callback);
    broadPhase.RayCast(&masked, input);
}

// Rays up to this long (a bullet's step, an enemy's probe) are answered in one walk of the
// broad phase over the segment's box; longer ones walk along the ray, whose box could
// cover most of the world.
constexpr float kShortRayLength = 2.0f;
// A mask naming this few colliders is answered by testing them directly.
constexpr std::size_t kFewFixtures = 8;

// The test at the ray's origin and the shape tests along it visit the same few fixtures
// of a short segment: one walk over its box does both, where walking the tree for each
// doubled the cost of every bullet step and probe in a crowd. The answer is the two
// walks' answer: the earliest created collider of the mask containing the origin, else
// the nearest one the segment enters.
class ShortRayQuery {
public:
    ShortRayQuery(const b2BroadPhase& broadPhase, const Segment& segment, int layerMask)
        : m_broadPhase(broadPhase), m_layerMask(layerMask) {
        m_input.p1 = segment.start;
        m_input.p2 = segment.end;
        m_input.maxFraction = 1.0f;
    }

    // Called by the broad phase for every fixture whose box meets the segment's.
    bool QueryCallback(int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(m_broadPhase.GetUserData(proxyId));
        Test(*proxy->fixture, proxy->childIndex);
        return true;
    }

    void Test(b2Fixture& fixture, int32 childIndex) {
        Collider2D* collider = PhysicsWorld::ColliderOf(fixture);
        if (!InMask(*collider, m_layerMask)) return;
        if (fixture.TestPoint(m_input.p1)) {
            if (inside == nullptr || CreatedBefore(collider, inside)) inside = collider;
            return;
        }
        b2RayCastOutput output;
        if (!fixture.RayCast(&output, m_input, childIndex)) return;
        const float fraction = output.fraction;
        const SegmentHit candidate{collider, (1.0f - fraction) * m_input.p1 + fraction * m_input.p2, output.normal,
                                   fraction};
        if (nearest.collider == nullptr || Nearer(candidate, nearest)) nearest = candidate;
    }

    Collider2D* inside = nullptr;
    SegmentHit nearest;

private:
    const b2BroadPhase& m_broadPhase;
    b2RayCastInput m_input;
    int m_layerMask;
};

RaycastHit2D ToHit(const SegmentHit& hit, const Segment& segment) {
    return RaycastHit2D(hit.collider, {hit.point.x, hit.point.y}, {hit.normal.x, hit.normal.y},
                        hit.fraction * segment.length, hit.fraction);
}

RaycastHit2D HitAtOrigin(Collider2D* collider, const Segment& segment) {
    return RaycastHit2D(collider, {segment.start.x, segment.start.y}, -segment.direction, 0.0f, 0.0f);
}

std::vector<Collider2D*> CollidersInCircle(Vector2 point, float radius, int layerMask) {
    if (!IsFinite(point)) return {};
    b2CircleShape circle;
    circle.m_radius = radius > 0.0f ? std::fmin(radius, Physics2D::kMaximumRayLength) : 0.0f;
    b2Transform place;
    place.Set(b2Vec2(point.x, point.y), 0.0f);
    const b2Vec2 reach(circle.m_radius, circle.m_radius);
    std::vector<Collider2D*> found;
    VisitFixturesNear(b2AABB{place.p - reach, place.p + reach}, [&](const b2Fixture& fixture) {
        Collider2D* collider = PhysicsWorld::ColliderOf(fixture);
        if (!InMask(*collider, layerMask)) return;
        if (ShapesOverlap(circle, place, *fixture.GetShape(), fixture.GetBody()->GetTransform()))
            found.push_back(collider);
    });
    std::sort(found.begin(), found.end(), CreatedBefore);
    return found;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    SyncTransforms();
    const std::optional<Segment> segment = MakeSegment(origin, direction, distance);
    if (!segment) return {};
    if (!segment->isPoint && segment->length <= kShortRayLength) {
        PhysicsWorld& world = PhysicsWorld::Get();
        const b2BroadPhase& broadPhase = world.box2dWorld().GetContactManager().m_broadPhase;
        ShortRayQuery query(broadPhase, *segment, layerMask);
        const b2AABB box{b2Min(segment->start, segment->end), b2Max(segment->start, segment->end)};
        thread_local std::vector<b2Fixture*> few;
        if (world.FewFixturesInMask(layerMask, kFewFixtures, few)) {
            for (b2Fixture* fixture : few) {
                const b2Shape& shape = *fixture->GetShape();
                for (int32 child = 0; child < shape.GetChildCount(); ++child) {
                    b2AABB bounds;
                    shape.ComputeAABB(&bounds, fixture->GetBody()->GetTransform(), child);
                    if (b2TestOverlap(bounds, box)) query.Test(*fixture, child);
                }
            }
        } else {
            broadPhase.Query(&query, box);
        }
        if (query.inside != nullptr) return HitAtOrigin(query.inside, *segment);
        if (query.nearest.collider == nullptr) return {};
        return ToHit(query.nearest, *segment);
    }
    if (Collider2D* inside = FirstColliderAt(segment->start, layerMask)) return HitAtOrigin(inside, *segment);
    if (segment->isPoint) return {};
    NearestHit nearest(layerMask);
    RayCastInMask(nearest, *segment, layerMask);
    if (nearest.best.collider == nullptr) return {};
    return ToHit(nearest.best, *segment);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    SyncTransforms();
    const std::optional<Segment> segment = MakeSegment(origin, direction, distance);
    if (!segment) return {};
    const std::vector<Collider2D*> inside = CollidersAt(segment->start, layerMask);
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : inside) hits.push_back(HitAtOrigin(collider, *segment));
    if (segment->isPoint) return hits;
    AllHits along(layerMask);
    RayCastInMask(along, *segment, layerMask);
    std::sort(along.hits.begin(), along.hits.end(), Nearer);
    for (const SegmentHit& hit : along.hits) {
        if (std::find(inside.begin(), inside.end(), hit.collider) != inside.end()) continue;
        hits.push_back(ToHit(hit, *segment));
    }
    return hits;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    SyncTransforms();
    const std::vector<Collider2D*> found = CollidersInCircle(point, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    SyncTransforms();
    return CollidersInCircle(point, radius, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    SyncTransforms();
    if (!IsFinite(point)) return nullptr;
    return FirstColliderAt(b2Vec2(point.x, point.y), layerMask);
}

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics2D::SetGravity(Vector2 value) { PhysicsWorld::Get().SetGravity(value); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().collisionMatrix().SetIgnore(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsWorld::Get().collisionMatrix().Collides(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld::Get().collisionMatrix().CollisionMask(layer); }

void Physics2D::SyncTransforms() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncTransforms();
    world.SyncLayers();
}

}  // namespace engine
