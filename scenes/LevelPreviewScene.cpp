#include "scenes/LevelPreviewScene.h"

#include "engine/core/GameObject.h"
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

#include <vector>

namespace Corvane::Brasswing {
namespace {

using engine::GameObject;

bool g_finished = false;
bool g_levelRefused = false;

void BuildDataScene(const GameAssets& assets, LevelPreviewScene::LevelChoice level) {
    DataScene::Build(assets);
    GameObject::Create("Boot")->AddComponent<LevelBoot>(level, std::string(LevelPreviewScene::kName), [] {
        g_levelRefused = true;
        g_finished = true;
    });
}

std::vector<engine::Ref<engine::Transform>> BuildSpawnPoints() {
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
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

    ShieldLine* shieldLine = ShieldLinePrefab::Build();
    std::vector<engine::Ref<engine::Transform>> spawnPoints = BuildSpawnPoints();
    GameObject::Create("Level Reporter")->AddComponent<LevelReporter>(report, shieldLine, [] { g_finished = true; });
    HudPrefab::BuildForLevel();
    auto* controller = GameObject::Create("Game Controller")->AddComponent<GameController>();
    controller->SetSpawnPoints(std::move(spawnPoints));
    controller->SetWaveAssets(assets.waves);
    controller->InstallShield(shieldLine);
}

}  // namespace

void LevelPreviewScene::Register(std::shared_ptr<const GameAssets> assets, LevelChoice level, ReportLine report) {
    g_finished = false;
    g_levelRefused = false;
    EffectPrefabs::RegisterCombatEffects(*assets->combat);
    CollectablePrefabs::Register(*assets->combat);
    StandInTemplates::Register(assets->poolers, assets->catalog);
    engine::SceneManager::RegisterScene(std::string(kDataScene), [assets, level] { BuildDataScene(*assets, level); });
    engine::SceneManager::RegisterScene(std::string(kName),
                                        [assets, report = std::move(report)] { BuildLevelScene(*assets, report); });
}

bool LevelPreviewScene::finished() { return g_finished; }

bool LevelPreviewScene::levelRefused() { return g_levelRefused; }

}  // namespace Corvane::Brasswing
