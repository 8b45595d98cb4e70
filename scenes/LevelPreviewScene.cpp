/*
 * Registers the builders of a data scene and a level scene and keeps the run's result in a
 * RunOutcome held by the Runtime. The data scene's builder boots the chosen level, and a refusal
 * there sets both flags; in the level scene the reporter sets only the finished flag. Registering
 * again replaces the outcome, so each run starts with both flags false. The public queries only
 * read it.
 */
#include "scenes/LevelPreviewScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "level/GameController.h"
#include "level/LevelBoot.h"
#include "level/LevelReporter.h"
#include "prefabs/BoardArt.h"
#include "prefabs/CollectablePrefabs.h"
#include "prefabs/EffectPrefabs.h"
#include "prefabs/HudPrefab.h"
#include "prefabs/ShieldLinePrefab.h"
#include "prefabs/StandInTemplates.h"
#include "scenes/DataScene.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using engine::GameObject;

// How the run of the registered scenes has gone, for whoever drives it; kept in the Runtime.
struct RunOutcome {
    bool finished = false;
    bool levelRefused = false;
};

RunOutcome& Outcome() { return engine::Runtime::Current().Get<RunOutcome>(); }

void BuildDataScene(const GameAssets& assets, LevelPreviewScene::LevelChoice level) {
    DataScene::Build(assets);
    // A refusal also counts as finished, so a driver that waits on finished() alone still stops
    // when no level is played.
    GameObject::Create("Boot")->AddComponent<LevelBoot>(level, std::string(LevelPreviewScene::kName), [] {
        Outcome().levelRefused = true;
        Outcome().finished = true;
    });
}

std::vector<engine::Ref<engine::Transform>> BuildSpawnPoints() {
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    // Yields one point per lane in the order of kLaneY, each 0.3 below the lane's own value: a
    // lane at y 2.0 would get its point at y 1.7.
    for (float laneY : BoardArt::kLaneY) {
        GameObject* point = GameObject::Create("Spawn Point");
        point->transform()->SetPosition({BoardArt::kLaneStartX, laneY - 0.3f, 0.0f});
        spawnPoints.emplace_back(point->transform());
    }
    return spawnPoints;
}

void BuildLevelScene(const GameAssets& assets, const LevelPreviewScene::ReportLine& report) {
    BoardArt::BuildCamera();
    BoardArt::BuildBoard();
    const int battle[5] = {1, 0, 2, 0, -1};
    const int bench[2][5] = {{0, 1, -1, -1, -1}, {-1, -1, -1, -1, -1}};
    BoardArt::PlaceUnits(battle, bench);

    // Built before the reporter and the controller because both are handed this same shield line.
    ShieldLine* shieldLine = ShieldLinePrefab::Build();
    std::vector<engine::Ref<engine::Transform>> spawnPoints = BuildSpawnPoints();
    GameObject::Create("Level Reporter")->AddComponent<LevelReporter>(report, shieldLine, [] {
        Outcome().finished = true;
    });
    HudPrefab::BuildForLevel();
    auto* controller = GameObject::Create("Game Controller")->AddComponent<GameController>();
    // The vector is moved into the controller, so the local one must not be read after this.
    controller->SetSpawnPoints(std::move(spawnPoints));
    controller->SetWaveAssets(assets.waves);
    controller->InstallShield(shieldLine);
}

}  // namespace

void LevelPreviewScene::Register(std::shared_ptr<const GameAssets> assets, LevelChoice level, ReportLine report) {
    // Done first, so flags left by an earlier run cannot make the new one look finished.
    engine::Runtime::Current().Replace(std::make_unique<RunOutcome>());
    EffectPrefabs::RegisterCombatEffects(*assets->combat);
    CollectablePrefabs::Register(*assets->combat);
    StandInTemplates::Register(assets->poolers, assets->catalog);
    // The builders run after Register has returned, so they capture the shared pointer and the
    // level by value, which keeps the assets alive for as long as the scene stays registered.
    engine::SceneManager::RegisterScene(std::string(kDataScene), [assets, level] { BuildDataScene(*assets, level); });
    engine::SceneManager::RegisterScene(std::string(kName),
                                        [assets, report = std::move(report)] { BuildLevelScene(*assets, report); });
}

bool LevelPreviewScene::finished() {
    // Find may give null when nothing has been registered yet; that reads as not finished.
    const RunOutcome* outcome = engine::Runtime::Current().Find<RunOutcome>();
    return outcome != nullptr && outcome->finished;
}

bool LevelPreviewScene::levelRefused() {
    const RunOutcome* outcome = engine::Runtime::Current().Find<RunOutcome>();
    return outcome != nullptr && outcome->levelRefused;
}

}  // namespace Corvane::Brasswing
