// One frame with 300 bullets in flight over lanes crowded with 200 target colliders, each
// bullet testing its swept segment every physics step, against the same ray queries made
// directly through Physics2D. The ratio is the cost of the bullets as components (flight,
// the per-step call, the damage test on what they cross).
#include "combat/CombatSeams.h"
#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "level/GameController.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Corvane::Brasswing::Projectile;

constexpr int kBullets = 300;
constexpr int kTargets = 200;
constexpr int kTargetLayer = 8;
constexpr float kLaneStart = -10.0f;
constexpr float kLaneEnd = 10.0f;
constexpr float kSpeed = 16.0f;
constexpr double kFrame = 1.0 / 30.0;

// The modules a bullet in flight uses: physics for its rays, the game states and seams.
void InstallModules(engine::Runtime& runtime) {
    runtime.Install<engine::PhysicsWorld>();
    Corvane::Brasswing::GameController::InstallState(runtime);
    Corvane::Brasswing::CombatSeams::InstallState(runtime);
}

// Targets that take no damage, so every bullet stays in flight and keeps testing.
void BuildTargets() {
    for (int i = 0; i < kTargets; ++i) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->SetLayer(kTargetLayer);
        target->transform()->SetPosition(
            {engine::Random::Range(kLaneStart, kLaneEnd), static_cast<float>(i % 5) * 1.6f, 0.0f});
        target->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.8f});
    }
}

std::vector<Projectile*> BuildBullets() {
    std::vector<Projectile*> bullets;
    for (int i = 0; i < kBullets; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Bullet");
        object->transform()->SetPosition(
            {engine::Random::Range(kLaneStart, kLaneEnd), static_cast<float>(i % 5) * 1.6f, 0.0f});
        auto* bullet = object->AddComponent<Projectile>();
        bullet->SetSpeed(kSpeed);
        bullet->SetTargetLayer(1 << kTargetLayer);
        bullet->deactiveWhenHitted = false;
        bullet->Init(1.0f);
        bullets.push_back(bullet);
    }
    return bullets;
}

// Bullets that left the lane start it again, as new ones from the muzzles would.
void Recycle(const std::vector<Projectile*>& bullets) {
    for (Projectile* bullet : bullets) {
        engine::Vector3 position = bullet->transform()->position();
        if (position.x <= kLaneEnd) continue;
        position.x = kLaneStart;
        bullet->transform()->SetPosition(position);
        bullet->RefreshLastPos();
    }
}

void BM_FrameWithBulletsInFlight(benchmark::State& state) {
    engine::Runtime runtime;
    InstallModules(runtime);
    engine::Random::InitState(11);
    BuildTargets();
    const std::vector<Projectile*> bullets = BuildBullets();
    engine::HeadlessRunner runner(kFrame);
    runner.RunFrames(2);
    for (auto _ : state) {
        runner.RunFrames(1);
        Recycle(bullets);
    }
    state.counters["bullets"] = kBullets;
}
BENCHMARK(BM_FrameWithBulletsInFlight)->Unit(benchmark::kMicrosecond);

// The queries alone: a frame of 1/30 s holds 1.67 physics steps of 0.02 s on average.
void BM_SameRaysThroughPhysics2D(benchmark::State& state) {
    engine::Runtime runtime;
    InstallModules(runtime);
    engine::Random::InitState(11);
    BuildTargets();
    std::vector<engine::Vector2> origins;
    for (int i = 0; i < kBullets; ++i)
        origins.push_back({engine::Random::Range(kLaneStart, kLaneEnd), static_cast<float>(i % 5) * 1.6f});
    const float stepLength = kSpeed * 0.02f;
    int step = 0;
    for (auto _ : state) {
        const int steps = (step++ % 3 == 2) ? 1 : 2;
        for (int s = 0; s < steps; ++s) {
            for (const engine::Vector2& origin : origins) {
                benchmark::DoNotOptimize(
                    engine::Physics2D::Raycast(origin, {1.0f, 0.0f}, stepLength, 1 << kTargetLayer));
            }
        }
    }
    state.counters["rays"] = kBullets;
}
BENCHMARK(BM_SameRaysThroughPhysics2D)->Unit(benchmark::kMicrosecond);

}  // namespace
