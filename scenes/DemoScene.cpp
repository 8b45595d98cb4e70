/*
 * Lays out a fixed battle picture from constants, without loaded level data: camera and board
 * first, then units, enemies, bullets, effects and the HUD. Registering only hands the scene
 * manager the builder under the scene's name.
 */
#include "scenes/DemoScene.h"

#include "engine/core/SceneManager.h"
#include "prefabs/BoardArt.h"
#include "prefabs/EffectPrefabs.h"
#include "prefabs/EnemyPrefabs.h"
#include "prefabs/HudPrefab.h"

#include <string>

namespace Corvane::Brasswing {
namespace {

void PlaceDemoUnits() {
    const int battleTypes[5] = {11, 8, 5, 3, 0};
    // The -1 sits at row 1, column 4, the slot that kEmptyBenchRow and kEmptyBenchColumn name, so
    // change them together.
    const int benchTypes[2][5] = {{1, 2, 4, 6, 7}, {9, 10, 0, 1, -1}};
    BoardArt::PlaceUnits(battleTypes, benchTypes);
}

void BuildBattle() {
    EnemyPrefabs::BuildPictured("enemy_grunt", 0, 2.2f, 0.8f, 0.9f);
    EnemyPrefabs::BuildPictured("enemy_runner", 1, 0.6f, 1.6f, 0.6f);
    EnemyPrefabs::BuildPictured("enemy_brute", 2, 3.4f, 0.5f, 1.0f);
    EnemyPrefabs::BuildPictured("enemy_armored", 3, 1.2f, 0.4f, 0.8f);
    EnemyPrefabs::BuildPictured("enemy_bomber", 4, 2.8f, 0.7f, 0.5f);
    EnemyPrefabs::BuildPictured("enemy_warlord", 2, 5.6f, 0.3f, 1.0f);
    const char* bullets[5] = {"bullet_heavy", "rocket", "bullet_laser", "bullet", "bullet"};
    for (int lane = 0; lane < 5; ++lane) {
        for (int i = 0; i < 2; ++i) {
            // Each lane starts 0.4 further right: lane 0 has its bullets at x -2.4 and -0.3, lane
            // 4 at -0.8 and 1.3.
            EffectPrefabs::BuildBullet(bullets[lane],
                                       -2.4f + 2.1f * static_cast<float>(i) + 0.4f * static_cast<float>(lane),
                                       DemoScene::kLaneY[lane] + 0.3f);
        }
    }
    EffectPrefabs::BuildBattleEffects();
}

}  // namespace

void DemoScene::Register() {
    engine::SceneManager::RegisterScene(std::string(kName), [] { Build(); });
}

void DemoScene::Build() {
    BoardArt::BuildCamera();
    BoardArt::BuildBoard();
    PlaceDemoUnits();
    BuildBattle();
    HudPrefab::BuildPictured();
}

}  // namespace Corvane::Brasswing
