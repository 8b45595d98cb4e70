// One frame of a crowded fight, built from the game's own templates and authored numbers:
// ten fully upgraded units on battle slots firing, N enemies of the six kinds walking in
// and hitting the shield, their health bars, damage numbers, hit and death effects and
// drops. The world is kept steady: an enemy back in its pool (killed, or blown up at the
// shield) is released again at the lane start, and the shield never breaks (its durability
// is huge and it is repaired when half gone). Measured headless (the null back end) and
// drawn offscreen by SDL's software renderer (the whole frame: play and drawing), for
// N = 100, 200 and 1 000.
//
// Counters: "budget" is the frame as a share of 33.3 ms (30 frames per second); the
// median of the repetitions is the figure to read. "bullets", "walking", "attacking" and
// "released/s" are averages over a sampled second of play before the timed frames.
#include "bench/support/OffscreenRenderSystem.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/CombatAssets.h"
#include "combat/Enemy.h"
#include "combat/EnemySpawnSetup.h"
#include "combat/Projectile.h"
#include "combat/Shield.h"
#include "data/CatalogLoader.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/render/NullRenderSystem.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ObjectPoolerLoader.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "prefabs/BoardArt.h"
#include "prefabs/BulletPrefabs.h"
#include "prefabs/CollectablePrefabs.h"
#include "prefabs/EffectPrefabs.h"
#include "prefabs/EnemyPrefabs.h"
#include "prefabs/ShieldPrefab.h"
#include "prefabs/UnitPrefabs.h"
#include "scenes/GameRuntime.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Brasswing;
using Corvane::Vessik::PoolersManager;
using Corvane::Vessik::PoolerTarget;

constexpr double kFrame = 1.0 / 30.0;
// Long enough for the first enemies to reach the shield and the guns to fill the lanes.
constexpr int kWarmUpFrames = 8 * 30;
constexpr int kSampleFrames = 30;
// Two battle slots a lane: the columns of units, left of the shield.
constexpr float kUnitColumnX[2] = {BoardArt::kBattleSlotX + 0.35f, BoardArt::kBattleSlotX - 0.45f};
// The four laser guns, the strongest of the catalog: three muzzles each, and bolts that
// pierce, so they stay in flight their whole lifetime. This is the most bullets ten units
// keep in the air (shots are spaced by the guns' burst timing, not by their fire rate).
constexpr int kUnitTypes[2][5] = {{11, 10, 9, 8, 11}, {10, 9, 8, 11, 10}};
constexpr float kShieldDurability = 1e9f;

std::filesystem::path Assets() { return BRASSWING_ASSETS; }

// The sprite recipes outlive a runtime reset: read them once. Animations and sorting
// layers are forgotten by the reset, so every world reads them again.
// The pictures belong to the Runtime, so every world loads them again.
void LoadPictures() { engine::SpriteCatalog::Load(Assets() / "sprites"); }

struct Sample {
    double bullets = 0.0;
    double walking = 0.0;
    double attacking = 0.0;
    double releasedPerSecond = 0.0;
};

// The fight, from the templates the gameplay scene uses, in a fresh runtime.
class StressWorld {
public:
    explicit StressWorld(int enemies) : m_runtime(Corvane::Brasswing::GameRuntime::Create()) {
        LoadPictures();
        engine::Random::InitState(20261224);
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        engine::AnimatorControllers::LoadFolder(Assets() / "animators");
        engine::DisplaySettings::Load(Assets() / "display.json").Apply();
        LoadContent();
        BuildWorld();
        GameController::state = GameState::Playing;
        m_runner.RunFrames(1);
        m_shield->Init();
        PlaceUnits();
        for (int i = 0; i < enemies; ++i) m_enemies.push_back(Release(i, SpreadX(i, enemies)));
    }

    // The fight's objects go first, while the assets they point into still exist.
    ~StressWorld() { m_runtime.reset(); }

    StressWorld(const StressWorld&) = delete;
    StressWorld& operator=(const StressWorld&) = delete;

    void Frame() {
        m_runner.RunFrames(1);
        KeepSteady();
    }

    Sample Measure(int frames) {
        Sample sample;
        const long releasedBefore = m_released;
        for (int i = 0; i < frames; ++i) {
            Frame();
            sample.bullets += BulletsInFlight();
            for (const engine::GameObject* object : m_enemies) {
                const Enemy* enemy = object != nullptr ? object->GetComponent<Enemy>() : nullptr;
                if (enemy == nullptr || !object->activeSelf()) continue;
                if (enemy->State() == EnemyState::Walk) sample.walking += 1.0;
                if (enemy->State() == EnemyState::Attack) sample.attacking += 1.0;
            }
        }
        sample.bullets /= frames;
        sample.walking /= frames;
        sample.attacking /= frames;
        sample.releasedPerSecond = static_cast<double>(m_released - releasedBefore) / (frames * kFrame);
        return sample;
    }

private:
    void LoadContent() {
        m_catalog = CatalogLoader::Load(Assets());
        m_combat = CombatAssets::Load(Assets() / CombatAssets::kFileName);
        const int types = static_cast<int>(m_catalog.gunShop->gunStats.size());
        m_units = std::make_shared<const UnitAssets>(UnitAssets::Load(Assets(), types));
        // A late-game board: every gun at its last level.
        for (const auto& stat : m_catalog.gunShop->gunStats) stat->UpgradeToMax({});
        UnitPrefabs::Register(*m_catalog.gunShop, m_units);
        BulletPrefabs::Register(*m_units);
        EffectPrefabs::RegisterCombatEffects(m_combat);
        CollectablePrefabs::Register(m_combat);
        EnemyPrefabs::RegisterEnemies(m_combat, m_catalog);
        for (const auto& enemy : m_combat.enemies) {
            if (engine::Templates::Has(enemy.id)) m_enemyKinds.push_back(enemy.id);
        }
    }

    void BuildWorld() {
        engine::ConstructionScope construction;
        engine::GameObject::Create("Dispatcher")->AddComponent<Corvane::ActionEventDispatcher::ActionEventDispatcher>();
        engine::GameObject::Create("User Data")->AddComponent<UserDataHandler>();
        engine::GameObject::Create("Data Group")->AddComponent<DataGroup>()->UseCatalog(m_catalog);
        engine::GameObject::Create("Poolers Manager")->AddComponent<PoolersManager>()->objectPoolers =
            Corvane::Vessik::ObjectPoolerLoader::Load(Assets() / "pools.json");
        BoardArt::BuildCamera();
        BoardArt::BuildBoard();
        auto shieldStat = std::make_shared<ShieldStatSO>(*m_catalog.shield);
        shieldStat->durability = kShieldDurability;
        m_shield = ShieldPrefab::Build(shieldStat, m_combat, {BoardArt::kShieldX, 2.4f, 0.0f});
    }

    void PlaceUnits() {
        for (int column = 0; column < 2; ++column) {
            for (int lane = 0; lane < 5; ++lane) {
                engine::GameObject* slot = engine::GameObject::Create("Battle Slot");
                slot->transform()->SetPosition({kUnitColumnX[column], BoardArt::kLaneY[lane], 0.0f});
                auto* node = slot->AddComponent<Node>();
                node->nodeType = NodeType::Battle;
                const int type = kUnitTypes[column][lane];
                node->CreateItem(type, m_catalog.gunShop->gunStats[static_cast<std::size_t>(type)]->poolKey);
            }
        }
    }

    // The first enemies stand spread over the lanes, as in the middle of a wave.
    static float SpreadX(int index, int count) {
        const float from = BoardArt::kShieldX + 0.6f;
        return from + (BoardArt::kLaneStartX - from) * static_cast<float>(index) / static_cast<float>(count);
    }

    engine::GameObject* Release(int index, float x) {
        const std::string& kind = m_enemyKinds[static_cast<std::size_t>(index) % m_enemyKinds.size()];
        const float laneY = BoardArt::kLaneY[index % 5];
        engine::GameObject* object = PoolersManager::Ins()->Spawn(PoolerTarget::NONE, kind, {x, laneY, 0.0f});
        if (object != nullptr) m_setup.InitSpawnedEnemy(*object);
        ++m_released;
        return object;
    }

    void KeepSteady() {
        for (std::size_t i = 0; i < m_enemies.size(); ++i) {
            engine::GameObject* object = m_enemies[i];
            if (object != nullptr && object->activeSelf()) continue;
            m_enemies[i] = Release(static_cast<int>(i), BoardArt::kLaneStartX);
        }
        if (m_shield->DurabilityRemainingRate() < 0.5f) m_shield->Init();
    }

    static int BulletsInFlight() {
        int count = 0;
        for (const auto& item : PoolersManager::Ins()->poolerItems()) {
            for (std::size_t i = 0; i < item.pooledObjects.size(); ++i) {
                const engine::GameObject* copy = item.pooledObjects[i];
                if (copy != nullptr && copy->activeSelf() && copy->GetComponent<Projectile>() != nullptr) ++count;
            }
        }
        return count;
    }

    // First member: it exists before anything the constructor builds.
    std::unique_ptr<engine::Runtime> m_runtime;
    engine::HeadlessRunner m_runner{kFrame};
    CatalogAssets m_catalog;
    CombatAssets m_combat;
    std::shared_ptr<const UnitAssets> m_units;
    std::vector<std::string> m_enemyKinds;
    Shield* m_shield = nullptr;
    EnemySpawnSetup m_setup;
    std::vector<engine::GameObject*> m_enemies;
    long m_released = 0;
};

void SetCounters(benchmark::State& state, const Sample& sample) {
    // iterations / 30 per second, inverted: seconds per frame × 30 = share of 1/30 s.
    state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) / 30.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bullets"] = sample.bullets;
    state.counters["walking"] = sample.walking;
    state.counters["attacking"] = sample.attacking;
    state.counters["released/s"] = sample.releasedPerSecond;
}

void BM_CombatFrameHeadless(benchmark::State& state) {
    auto world = std::make_unique<StressWorld>(static_cast<int>(state.range(0)));
    engine::NullRenderSystem backEnd;
    engine::Application::AddSystem(&backEnd);
    world->Measure(kWarmUpFrames);
    const Sample sample = world->Measure(kSampleFrames);
    for (auto _ : state) world->Frame();
    SetCounters(state, sample);
    engine::Application::RemoveSystem(&backEnd);
    world.reset();
}

void BM_CombatFrameOffscreen(benchmark::State& state) {
    auto world = std::make_unique<StressWorld>(static_cast<int>(state.range(0)));
    auto backEnd = bench::OffscreenRenderSystem();
    if (backEnd == nullptr) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::Application::AddSystem(backEnd.get());
    world->Measure(kWarmUpFrames);
    const Sample sample = world->Measure(kSampleFrames);
    for (auto _ : state) world->Frame();
    SetCounters(state, sample);
    engine::Application::RemoveSystem(backEnd.get());
    backEnd.reset();
    world.reset();
}

BENCHMARK(BM_CombatFrameHeadless)
    ->ArgName("enemies")
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CombatFrameOffscreen)
    ->ArgName("enemies")
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
