/*
 * Registers and builds the two scenes a level runs through: a data scene that makes the lasting
 * objects and boots the chosen level, and the level scene with its board, shield, spawn points,
 * controllers and HUD. Register comes first, since it fills the prefab registries and puts a fresh
 * outcome record in the current runtime. Callbacks given to the boot and the level reporter write
 * that record, and finished, levelRefused and won read it back. The autoplayer's style is kept in
 * the runtime too and is read while the level scene is built.
 */
#include "scenes/GameplayScene.h"

#include "audio/AudioBase.h"
#include "autoplay/Autoplayer.h"
#include "board/AutoSpawnGun.h"
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/EnemySpawnSetup.h"
#include "combat/LimitArea.h"
#include "combat/LimitAreaSceneFitter.h"
#include "combat/Shield.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "level/LevelBoot.h"
#include "level/LevelReporter.h"
#include "prefabs/BattleWallPrefab.h"
#include "prefabs/BoardArt.h"
#include "prefabs/BulletPrefabs.h"
#include "prefabs/CollectablePrefabs.h"
#include "prefabs/EffectPrefabs.h"
#include "prefabs/EnemyPrefabs.h"
#include "prefabs/ShieldPrefab.h"
#include "prefabs/SkillBulletPrefabs.h"
#include "prefabs/UnitPrefabs.h"
#include "prefabs/VfxPrefabs.h"
#include "scenes/AutoSpawnKey.h"
#include "scenes/BoosterKeys.h"
#include "scenes/DataScene.h"
#include "scenes/DeleteButton.h"
#include "scenes/GameSpeedKey.h"
#include "scenes/LevelEndReturn.h"
#include "scenes/MenuScene.h"
#include "scenes/SkillKeys.h"
#include "skills/SkillReporter.h"
#include "ui/CamShake.h"
#include "ui/GameplayHud.h"
#include "ui/GunSelectionUI.h"
#include "ui/KeyHelpOverlay.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using engine::GameObject;

// How the run of the registered scenes has gone, for whoever drives it; kept in the Runtime.
struct RunOutcome {
    // Set when a level ends and also when one is refused, so on its own it does not mean that a
    // level was played.
    bool finished = false;
    bool levelRefused = false;
    // Has a meaning only once finished is set. It stays false for a refused level.
    bool won = false;
};

// For the writers, which run after Register has put the record in the runtime.
RunOutcome& Outcome() { return engine::Runtime::Current().Get<RunOutcome>(); }

// For the readers, which may ask before Register: they take a null result as false.
const RunOutcome* FindOutcome() { return engine::Runtime::Current().Find<RunOutcome>(); }

// How the autoplayer of the registered level scene plays; kept in the Runtime.
struct AutoplayStyle {
    bool spendBeforeLevel = false;
};

// With no style set the answer is false, the same as the field's default.
bool AutoplaySpends() {
    const AutoplayStyle* style = engine::Runtime::Current().Find<AutoplayStyle>();
    return style != nullptr && style->spendBeforeLevel;
}

// Slot boxes, a little smaller than the spacing so two slots never overlap.
constexpr engine::Vector2 kBattleSlotSize{1.5f, 1.5f};
constexpr engine::Vector2 kBenchSlotSize{1.7f, 1.7f};
// The shield stands in the middle of the lanes; the battle wall just behind it.
constexpr float kLanesMiddleY = 2.4f;
constexpr float kBattleWallBehind = 0.5f;
// Units fire straight along their lane from muzzles this far above it; spawn points are
// placed so that an enemy's body (its template lowers it by its spawn offset) walks
// across that line instead of under it.
constexpr float kMuzzleAboveLane = 0.44f;
constexpr float kEnemySpawnOffsetY = -0.3f;
// The limit area reaches this far past the camera's view on every side.
constexpr float kLimitMargin = 2.0f;

void BuildDataScene(const GameAssets& assets, GameplayScene::LevelChoice level) {
    DataScene::Build(assets);
    // A refusal marks the run finished as well, so that a driver polling finished() does not go on
    // waiting for a level to end.
    GameObject::Create("Boot")->AddComponent<LevelBoot>(level, std::string(GameplayScene::kName), [] {
        Outcome().levelRefused = true;
        Outcome().finished = true;
    });
}

// Makes one slot as a trigger box with a Node on it. The id appears only in the object's name; the
// board gets its slots by their place in the list.
Node* BuildSlot(int id, NodeType type, engine::Vector3 position, engine::Vector2 size) {
    GameObject* slot = GameObject::Create(fmt::format("Node {}", id));
    slot->transform()->SetPosition(position);
    // Must be the layer in the mask given to the board in BuildBoardSlots, or the board's rays
    // would not look for this slot.
    slot->SetLayer(GameplayScene::kBoardLayer);
    auto* box = slot->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    Node* node = slot->AddComponent<Node>();
    node->nodeType = type;
    return node;
}

// The order of the list fixes the numbering: battle slots take 0 to 4, one per lane, and the bench
// follows row by row from 5. Bench row 1, column 2 is thus 5 + 5 + 2 = 12. Swapping the loops
// would renumber the slots.
void BuildBoardSlots() {
    std::vector<Node*> nodes;
    for (float laneY : BoardArt::kLaneY) {
        nodes.push_back(BuildSlot(static_cast<int>(nodes.size()), NodeType::Battle,
                                  {BoardArt::kBattleSlotX, laneY, 0.0f}, kBattleSlotSize));
    }
    for (float benchY : BoardArt::kBenchY) {
        for (float benchX : BoardArt::kBenchX) {
            nodes.push_back(BuildSlot(static_cast<int>(nodes.size()), NodeType::Static, {benchX - 0.1f, benchY, 0.0f},
                                      kBenchSlotSize));
        }
    }
    GameObject* object = GameObject::Create("Board Controller");
    // Slots and ray layer are authored before the board wakes up.
    object->SetActive(false);
    auto* board = object->AddComponent<BoardController>();
    board->SetNodes(std::move(nodes));
    // A slot's layer is an index, while this is a mask with that one bit set: layer 3 would give
    // 8.
    board->SetRayLayer(1 << GameplayScene::kBoardLayer);
    object->SetActive(true);
}

void BuildDeleteButton() {
    GameObject* button =
        BoardArt::AddSprite("Delete Button", "delete_button",
                            {GameplayScene::kDeleteButtonX, GameplayScene::kDeleteButtonY, 0.0f}, "Board", 5, 1.3f);
    button->AddComponent<DeleteButton>();
}

void BuildLimitArea() {
    GameObject* area = GameObject::Create("Limit Area");
    // The width of a 9:16 portrait view whose camera size is half its height. A size of 8 would
    // make the view 16 high and 9 wide, and the box with its margins 13 by 20.
    const float width = BoardArt::kCameraSize * 2.0f * 9.0f / 16.0f;
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->SetSize({width + 2.0f * kLimitMargin, BoardArt::kCameraSize * 2.0f + 2.0f * kLimitMargin});
    box->SetIsTrigger(true);
    area->AddComponent<LimitArea>();
    // Centred on the view: the fitter puts the area at the view's left edge plus this.
    area->AddComponent<LimitAreaSceneFitter>()->offset = {width * 0.5f, 0.0f};
}

std::vector<engine::Ref<engine::Transform>> BuildSpawnPoints() {
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    for (float laneY : BoardArt::kLaneY) {
        GameObject* point = GameObject::Create("Spawn Point");
        // Subtracting the negative offset raises the point. For a lane at y 1.0 it lies at 1.0 +
        // 0.44 + 0.3 = 1.74, and the enemy, lowered by 0.3, walks at 1.44, level with the muzzles.
        point->transform()->SetPosition({BoardArt::kLaneStartX, laneY + kMuzzleAboveLane - kEnemySpawnOffsetY, 0.0f});
        spawnPoints.emplace_back(point->transform());
    }
    return spawnPoints;
}

// The level's camera shake, which the explosions' effects trigger; it lives with the scene.
void BuildCamShake(GameObject* camera) {
    // Kept inactive until camTransform is set, so the shake does not wake up without a camera.
    GameObject* object = GameObject::Create("Cam Shake");
    object->SetActive(false);
    object->AddComponent<CamShake>()->camTransform = camera->transform();
    object->SetActive(true);
}

engine::Ref<LevelEndReturn> BuildLevelEndReturn(const GameAssets& assets, bool returnToMenu) {
    // The null result tells the level's end callback to stay in the scene. The outcome is not
    // cleared on this path, so the record made by Register stays in use.
    if (!returnToMenu) return nullptr;
    // Each visit to the level scene is a level of its own.
    Outcome() = RunOutcome{};
    return GameObject::Create("Level End Return")
        ->AddComponent<LevelEndReturn>(std::string(MenuScene::kName), assets.sceneFlow.menuReturnDelay);
}

void BuildLevelScene(const GameAssets& assets, const GameplayScene::ReportLine& report,
                     engine::ScriptedInputSource* autoplayPointer, bool returnToMenu) {
    // The camera is built first because the shake needs its transform.
    BuildCamShake(BoardArt::BuildCamera());
    // Comes before the Level Reporter, whose callback captures the result, and clears the last
    // visit's outcome before this level can write its own.
    const engine::Ref<LevelEndReturn> endReturn = BuildLevelEndReturn(assets, returnToMenu);
    BoardArt::BuildBoard();
    BuildBoardSlots();
    BuildDeleteButton();
    GameObject::Create("Booster Keys")->AddComponent<BoosterKeys>();
    GameObject::Create("Game Speed Key")->AddComponent<GameSpeedKey>();
    auto* autoSpawn = GameObject::Create("Auto Spawn Gun")->AddComponent<AutoSpawnGun>();
    autoSpawn->SetSpawnTime(assets.board.autoSpawnTime);
    GameObject::Create("Auto Spawn Key")->AddComponent<AutoSpawnKey>(autoSpawn);
    GameObject::Create("Skill Keys")->AddComponent<SkillKeys>();

    Shield* shield =
        ShieldPrefab::Build(assets.catalog.shield, *assets.combat, {BoardArt::kShieldX, kLanesMiddleY, 0.0f});
    BattleWallPrefab::Build(*assets.combat, {BoardArt::kShieldX - kBattleWallBehind, kLanesMiddleY, 0.0f});
    BuildLimitArea();
    auto* setup = GameObject::Create("Enemy Spawn Setup")->AddComponent<EnemySpawnSetup>();

    // The reporter's callback may run when the shield is already gone, so it holds a Ref and tests
    // it: a missing shield reads as a durability of 0.
    engine::Ref<Shield> shieldRef(shield);
    GameObject::Create("Level Reporter")
        ->AddComponent<LevelReporter>(
            report, [shieldRef] { return shieldRef ? shieldRef->DurabilityRemainingRate() : 0.0f; },
            [endReturn](bool won) {
                // The outcome is recorded before the return to the menu is set going, so it is in
                // place whatever LevelEnded does.
                Outcome().won = won;
                Outcome().finished = true;
                if (endReturn) endReturn->LevelEnded();
            });
    GameObject::Create("Skill Reporter")->AddComponent<SkillReporter>(report);
    // Built after the shield and the enemy setup, as it is handed pointers to both.
    auto* controller = GameObject::Create("Game Controller")->AddComponent<GameController>();
    controller->SetSpawnPoints(BuildSpawnPoints());
    controller->SetWaveAssets(assets.waves);
    controller->InstallShield(shield);
    controller->InstallEnemySetup(setup);
    controller->InstallAudio(AudioBase::Ins());
    // After the game flow controller: the HUD hears a death once the wave has counted it.
    GUIManager* hud = GameplayHud::Build(assets.hud, {shield});
    GunSelectionUI::Build(GameplayHud::GunSelectionSlot(hud));
    KeyHelpOverlay::Build(assets.keyHelp);
    // No pointer source means no autoplayer. The spending style is read at this moment, so a later
    // change does not reach an autoplayer already made.
    if (autoplayPointer != nullptr)
        GameObject::Create("Autoplayer")->AddComponent<Autoplayer>(autoplayPointer, shield, AutoplaySpends());
}

}  // namespace

// The autoplay pointer is captured raw and used each time the level scene is built, so its source
// must outlive the registered scenes. With returnToMenu the outcome starts anew at every build of
// the level scene.
void GameplayScene::Register(std::shared_ptr<const GameAssets> assets, LevelChoice level, ReportLine report,
                             engine::ScriptedInputSource* autoplayPointer, bool returnToMenu) {
    // Replaces any earlier record, so a second Register in the same runtime does not show the
    // result of the run before.
    engine::Runtime::Current().Replace(std::make_unique<RunOutcome>());
    // The combat and unit assets are dereferenced without a test and must be loaded. Effects, gun
    // shop and collected skills may be missing, and their prefabs are then not registered.
    EffectPrefabs::RegisterCombatEffects(*assets->combat);
    if (assets->vfx) VfxPrefabs::Register(*assets->combat, *assets->vfx);
    CollectablePrefabs::Register(*assets->combat);
    EnemyPrefabs::RegisterEnemies(*assets->combat, assets->catalog);
    if (assets->catalog.gunShop) UnitPrefabs::Register(*assets->catalog.gunShop, assets->units);
    BulletPrefabs::Register(*assets->units);
    if (assets->collectedSkills) SkillBulletPrefabs::Register(*assets->collectedSkills);
    // Both builders hold a share of the assets, which keeps them alive for as long as the scenes
    // stay registered.
    engine::SceneManager::RegisterScene(std::string(kDataScene), [assets, level] { BuildDataScene(*assets, level); });
    engine::SceneManager::RegisterScene(std::string(kName),
                                        [assets, report = std::move(report), autoplayPointer, returnToMenu] {
                                            BuildLevelScene(*assets, report, autoplayPointer, returnToMenu);
                                        });
}

// Call it with the runtime that will play the level current, and before the level scene is built.
void GameplayScene::SetAutoplaySpending(bool spendBeforeLevel) {
    engine::Runtime::Current().Replace(std::make_unique<AutoplayStyle>(AutoplayStyle{spendBeforeLevel}));
}

// False before Register as well as during a level.
bool GameplayScene::finished() { return FindOutcome() != nullptr && FindOutcome()->finished; }

// Tells a refused level from a played one once finished() is true.
bool GameplayScene::levelRefused() { return FindOutcome() != nullptr && FindOutcome()->levelRefused; }

// False also while the level is undecided, so ask finished() first.
bool GameplayScene::won() { return FindOutcome() != nullptr && FindOutcome()->won; }

}  // namespace Corvane::Brasswing
