// One nearest-hit ray query through Physics2D against the same query made directly on the
// Box2D world underneath (same bodies, same shapes, same rays). The ratio of the two is
// the cost of our layer: transform sync, origin-inside test, layer mask, weak handle.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

namespace {

constexpr int kShapes = 200;
constexpr int kRays = 64;
constexpr float kHalfField = 10.0f;
constexpr float kRayLength = 20.0f;

struct Ray {
    engine::Vector2 origin;
    engine::Vector2 direction;
};

// 100 circles and 100 boxes scattered over a 20 × 20 field, on two layers.
const std::vector<Ray>& Scene() {
    static const std::vector<Ray> rays = [] {
        // The scene stays for the whole program.
        static engine::Runtime runtime;
        runtime.Install<engine::PhysicsWorld>();
        engine::Random::InitState(42);
        for (int i = 0; i < kShapes; ++i) {
            engine::GameObject* object = engine::GameObject::Create("shape");
            object->transform()->SetPosition(
                {engine::Random::Range(-kHalfField, kHalfField), engine::Random::Range(-kHalfField, kHalfField)});
            object->SetLayer(i % 2 == 0 ? 0 : 8);
            if (i % 2 == 0) {
                object->AddComponent<engine::CircleCollider2D>()->SetRadius(engine::Random::Range(0.2f, 0.6f));
            } else {
                object->AddComponent<engine::BoxCollider2D>()->SetSize(
                    {engine::Random::Range(0.3f, 1.2f), engine::Random::Range(0.3f, 1.2f)});
            }
        }
        std::vector<Ray> made;
        for (int i = 0; i < kRays; ++i) {
            // Rays start outside every shape so both sides cast the full segment.
            engine::Vector2 origin;
            do {
                origin = {engine::Random::Range(-kHalfField, kHalfField),
                          engine::Random::Range(-kHalfField, kHalfField)};
            } while (engine::Physics2D::OverlapPoint(origin, engine::Physics2D::kAllLayers) != nullptr);
            const engine::Vector2 direction{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
            made.push_back({origin, direction.normalized()});
        }
        return made;
    }();
    return rays;
}

class ClosestHit final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* found, const b2Vec2& hitPoint, const b2Vec2& hitNormal, float hitFraction) override {
        fixture = found;
        point = hitPoint;
        normal = hitNormal;
        fraction = hitFraction;
        return hitFraction;
    }
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;
};

void BM_RawBox2dRaycast(benchmark::State& state) {
    const std::vector<Ray>& rays = Scene();
    b2World& world = engine::PhysicsWorld::Get().box2dWorld();
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ % rays.size()];
        const b2Vec2 start(ray.origin.x, ray.origin.y);
        const b2Vec2 end(ray.origin.x + ray.direction.x * kRayLength, ray.origin.y + ray.direction.y * kRayLength);
        ClosestHit closest;
        world.RayCast(&closest, start, end);
        hits += closest.fixture != nullptr;
        benchmark::DoNotOptimize(closest.fraction);
    }
    state.counters["hit rate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RawBox2dRaycast);

void BM_Physics2DRaycast(benchmark::State& state) {
    const std::vector<Ray>& rays = Scene();
    const int layerMask = static_cast<int>(state.range(0));
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ % rays.size()];
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(ray.origin, ray.direction, kRayLength, layerMask);
        hits += static_cast<bool>(hit);
        benchmark::DoNotOptimize(hit.fraction());
    }
    state.counters["hit rate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Physics2DRaycast)->Arg(engine::Physics2D::kAllLayers)->Arg(1 << 8);

// The share of a query spent bringing 200 unmoved bodies up to date with their Transforms.
void BM_SyncTransforms(benchmark::State& state) {
    Scene();
    for (auto _ : state) engine::Physics2D::SyncTransforms();
}
BENCHMARK(BM_SyncTransforms);

}  // namespace
