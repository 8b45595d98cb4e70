// One headless frame of a level under load: the board (art, units on the battle slots and
// the bench, the shield line) and N enemies walking down five lanes toward the shield.
// Each enemy is what the level's enemies are made of: a kinematic body with a box
// collider, a walker setting its velocity every fixed step, and a picture. Enemies that
// reach the line are taken off the field and sent in again at the back of their lane, as
// a wave would release them from the pool, so the field keeps its density; beside them lie
// inactive pooled copies never handed out. The lanes are as long as the number of enemies
// needs, so each enemy has as many neighbours at every size.
//
// per_enemy is the frame time divided by N: it should stay flat as N grows.
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DrawModule.h"
#include "engine/render/NullRenderSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kLanes = 5;
constexpr float kLaneY[kLanes] = {5.6f, 4.0f, 2.4f, 0.8f, -0.8f};
constexpr float kShieldX = -3.25f;
constexpr float kEnemySpacing = 1.2f;
constexpr float kEnemySpeed = 1.0f;

std::shared_ptr<const engine::Sprite> Picture(const char* name, float size) {
    return engine::Sprite::Create(name, {size, size});
}

engine::GameObject* AddSprite(const char* name, const std::shared_ptr<const engine::Sprite>& sprite,
                              engine::Vector3 position, const char* layer, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->AddComponent<engine::SpriteRenderer>(sprite)->SetSortingLayerName(layer);
    return object;
}

void BuildUnit(const std::shared_ptr<const engine::Sprite>& chicken, engine::Vector3 position, int type) {
    engine::GameObject* unit = AddSprite("Unit", chicken, position, "Gameplay");
    engine::GameObject* label = engine::GameObject::Create("Number", unit->transform());
    label->transform()->SetLocalPosition({0.62f, -0.1f, 0.0f});
    label->AddComponent<engine::TextMesh>(std::to_string(type + 1))->SetSortingLayerName("Gameplay");
}

// Takes every walker that reaches it off the field, as the shield line does.
class Line final : public engine::Behaviour, public engine::ITriggerListener {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override { other.gameObject()->SetActive(false); }
};

void BuildBoard() {
    AddSprite("Background", Picture("background", 10.8f), {0.0f, 0.0f, 0.0f}, "Background");
    const auto battleSlot = Picture("battle_slot", 1.4f);
    const auto benchSlot = Picture("bench_slot", 1.6f);
    const auto chicken = Picture("chicken", 1.2f);
    for (int lane = 0; lane < kLanes; ++lane) {
        AddSprite("Battle Slot", battleSlot, {-4.3f, kLaneY[lane] - 0.25f, 0.0f}, "Board");
        BuildUnit(chicken, {-4.3f, kLaneY[lane], 0.0f}, lane);
    }
    AddSprite("Shield", Picture("shield_wall", 2.0f), {kShieldX, 2.4f, 0.0f}, "Board");
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            const engine::Vector3 slot{-4.0f + 2.0f * static_cast<float>(column),
                                       -4.4f - 1.8f * static_cast<float>(row), 0.0f};
            AddSprite("Bench Slot", benchSlot, slot, "Board");
            if ((row + column) % 2 == 0) BuildUnit(chicken, slot, row * 5 + column);
        }
    }
    engine::GameObject* line = engine::GameObject::Create("Shield Line");
    line->transform()->SetPosition({kShieldX, 2.4f, 0.0f});
    auto* trigger = line->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize({0.3f, 8.0f});
    trigger->SetIsTrigger(true);
    line->AddComponent<Line>();
}

// Sets its body's velocity every fixed step, as the level's walkers do.
class Walker final : public engine::Behaviour {
public:
    void FixedUpdate() override {
        auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
        if (body != nullptr) body->SetVelocity({-kEnemySpeed, 0.0f});
    }
};

class Field {
public:
    explicit Field(int enemies)
        : m_laneLength(kEnemySpacing * static_cast<float>((enemies + kLanes - 1) / kLanes)),
          m_picture(Picture("enemy", 1.0f)) {}

    void Enemy(int index) { m_enemies.push_back(Build(index)); }

    // A pooled copy made inactive inside its construction, as pools make them: never awake.
    void UnusedCopy() {
        engine::ConstructionScope construction;
        Build(0)->SetActive(false);
    }

    // Sends the enemies the line took off in again, a lane's length behind where they left.
    void Respawn() {
        for (engine::GameObject* enemy : m_enemies) {
            if (enemy->activeSelf()) continue;
            engine::Vector3 position = enemy->transform()->position();
            position.x += m_laneLength;
            enemy->transform()->SetPosition(position);
            enemy->SetActive(true);
        }
    }

private:
    engine::GameObject* Build(int index) {
        const int lane = index % kLanes;
        const float x = kShieldX + 1.0f + kEnemySpacing * static_cast<float>(index / kLanes);
        engine::GameObject* enemy = engine::GameObject::Create("Enemy");
        enemy->transform()->SetPosition({x, kLaneY[lane] - 0.3f, 0.0f});
        AddSprite("Picture", m_picture, {0.0f, 0.0f, 0.0f}, "Enemies", enemy->transform());
        enemy->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        enemy->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
        enemy->AddComponent<Walker>();
        return enemy;
    }

    float m_laneLength;
    std::shared_ptr<const engine::Sprite> m_picture;
    std::vector<engine::GameObject*> m_enemies;
};

// Runs the field's respawn once a frame, after the walkers moved.
class Spawner final : public engine::Behaviour {
public:
    explicit Spawner(Field& field) : m_field(field) {}
    void Update() override { m_field.Respawn(); }

private:
    Field& m_field;
};

void BM_StressFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    runtime.Install<engine::PhysicsWorld>();
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
    engine::NullRenderSystem render;
    engine::Application::AddSystem(&render);

    BuildBoard();
    Field field(enemies);
    for (int i = 0; i < enemies; ++i) field.Enemy(i);
    for (int i = 0; i < enemies / 2; ++i) field.UnusedCopy();
    engine::GameObject::Create("Spawner")->AddComponent<Spawner>(field);
    for (int frame = 0; frame < 30; ++frame) engine::Application::Frame(kFrameSeconds);

    for (auto _ : state) engine::Application::Frame(kFrameSeconds);

    state.counters["per_enemy"] = benchmark::Counter(static_cast<double>(state.iterations()) * enemies,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Application::RemoveSystem(&render);
}
BENCHMARK(BM_StressFrame)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
