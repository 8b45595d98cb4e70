// One headless frame of a level under load: the board art with units on the battle slots and
// the bench, and N of the game's fighting enemies walking down the five lanes while the game
// is being played: each kind's template with its body, the walking and attacking state
// machine, the shield probe (a ray every physics step), animations, weapon and health bar.
// There is no shield for them to meet (the combat benchmark measures the fight itself).
// A spawner sends every enemy that left the field or passed the shield's line in again at
// the back of its lane, as the wave engine releases enemies from a pool, so the field keeps
// its density; beside them lie inactive copies made as pools make them and never handed out.
// The lanes are as long as the number of enemies needs, so each enemy has as many
// neighbours at every size.
//
// per_enemy is the frame time divided by N: it should stay flat as N grows. The machine is
// shared, so read medians over interleaved repetitions:
//   bench_stress --benchmark_enable_random_interleaving=true
#include "combat/Enemy.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderSystem.h"
#include "framework/ActionEventDispatcher.h"
#include "level/GameController.h"
#include "prefabs/BoardArt.h"
#include "prefabs/EnemyPrefabs.h"
#include "scenes/GameAssets.h"
#include "scenes/GameRuntime.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Corvane::Brasswing::BoardArt;
using Corvane::Brasswing::GameAssets;

constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kLanes = 5;
constexpr float kEnemySpacing = 1.2f;
// Where the shield would stand: an enemy past it is taken off and sent in again.
constexpr float kLineX = BoardArt::kShieldX + 0.7f;

// The board's art and a few units on the battle slots and the bench.
void BuildBoard() {
    BoardArt::BuildCamera();
    BoardArt::BuildBoard();
    const int battle[5] = {1, 0, 2, 0, -1};
    const int bench[2][5] = {{0, 1, -1, -1, -1}, {-1, -1, -1, -1, -1}};
    BoardArt::PlaceUnits(battle, bench);
}

// The templates of every authored enemy kind, as the fight uses them.
std::vector<std::string> EnemyTemplates(const GameAssets& assets) {
    Corvane::Brasswing::EnemyPrefabs::RegisterEnemies(*assets.combat, assets.catalog);
    std::vector<std::string> kinds;
    for (const auto& enemy : assets.combat->enemies) {
        if (engine::Templates::Has(enemy.id)) kinds.push_back(enemy.id);
    }
    return kinds;
}

class Field {
public:
    Field(int enemies, std::vector<std::string> kinds)
        : m_laneLength(kEnemySpacing * static_cast<float>((enemies + kLanes - 1) / kLanes)),
          m_kinds(std::move(kinds)) {}

    void Enemy(int index) {
        engine::GameObject* enemy = Build(index);
        Release(*enemy);
        m_enemies.push_back(enemy);
    }

    // A pooled copy made inactive inside its construction, as pools make them: never awake.
    void UnusedCopy(int index) {
        engine::ConstructionScope construction;
        Build(index)->SetActive(false);
    }

    // Sends the enemies that left the field or passed the line in again, a lane's length
    // behind.
    void Respawn() {
        for (engine::GameObject* enemy : m_enemies) {
            engine::Vector3 position = enemy->transform()->position();
            if (enemy->activeSelf() && position.x > kLineX) continue;
            position.x += m_laneLength;
            enemy->transform()->SetPosition(position);
            if (!enemy->activeSelf()) {
                enemy->SetActive(true);
                Release(*enemy);
            }
        }
    }

private:
    // As the wave engine's set-up does for every fighting enemy it releases.
    static void Release(engine::GameObject& enemy) {
        if (auto* fighter = enemy.GetComponent<Corvane::Brasswing::Enemy>()) fighter->Init(false);
    }

    engine::GameObject* Build(int index) {
        const float x = kLineX + 1.0f + kEnemySpacing * static_cast<float>(index / kLanes);
        const float y = BoardArt::kLaneY[index % kLanes] - 0.3f;
        const std::string& kind = m_kinds[static_cast<std::size_t>(index) % m_kinds.size()];
        return engine::Templates::Instantiate(kind, {x, y, 0.0f});
    }

    float m_laneLength;
    std::vector<std::string> m_kinds;
    std::vector<engine::GameObject*> m_enemies;
};

// Runs the field's respawn once a frame, after the enemies moved.
class Spawner final : public engine::Behaviour {
public:
    explicit Spawner(Field& field) : m_field(field) {}
    void Update() override { m_field.Respawn(); }

private:
    Field& m_field;
};

void BM_StressFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const std::unique_ptr<engine::Runtime> runtime = Corvane::Brasswing::GameRuntime::Create();
    engine::NullRenderSystem render;
    engine::Application::AddSystem(&render);

    const GameAssets assets = GameAssets::Load(GameAssets::DefaultFolder());
    assets.display.Apply();
    engine::GameObject::Create("Dispatcher")->AddComponent<Corvane::ActionEventDispatcher::ActionEventDispatcher>();
    BuildBoard();
    Field field(enemies, EnemyTemplates(assets));
    for (int i = 0; i < enemies; ++i) field.Enemy(i);
    for (int i = 0; i < enemies / 2; ++i) field.UnusedCopy(i);
    engine::GameObject::Create("Spawner")->AddComponent<Spawner>(field);
    Corvane::Brasswing::GameController::ChangeState(Corvane::Brasswing::GameState::Playing);
    for (int frame = 0; frame < 30; ++frame) engine::Application::Frame(kFrameSeconds);

    for (auto _ : state) engine::Application::Frame(kFrameSeconds);

    state.counters["per_enemy"] = benchmark::Counter(static_cast<double>(state.iterations()) * enemies,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Application::RemoveSystem(&render);
}
BENCHMARK(BM_StressFrame)
    ->ArgName("enemies")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
