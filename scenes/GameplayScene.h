#pragma once

#include "level/GameScene.h"
#include "level/LevelBoot.h"
#include "level/LevelReporter.h"
#include "scenes/GameAssets.h"

#include <memory>
#include <string_view>

namespace engine {
class ScriptedInputSource;
}

namespace Corvane::Brasswing {

// A level as the player plays it: the data scene's singletons (event dispatcher, save
// data, catalog, pools), then the gameplay scene with the board of battle and bench
// slots, the delete button, the shield and the battle wall behind it, the lanes and their
// spawn points, the limit area, the game flow controller and the HUD. A reporter tells
// what happened, line by line, and when the level ended.
class GameplayScene {
public:
    static constexpr std::string_view kDataScene = "Data";
    static constexpr std::string_view kName =
        engine::EnumNames<GameScene>::names[static_cast<int>(GameScene::Gameplay)];

    // The physics layer of the board's slots, which the pointer ray sees.
    static constexpr int kBoardLayer = 12;
    // Slot ids: the five battle slots (one per lane, top first), then the bench row by row.
    static constexpr int kBattleSlots = 5;
    static constexpr int kBenchSlots = 10;
    // Where the delete button stands, in world units.
    static constexpr float kDeleteButtonX = 4.4f;
    static constexpr float kDeleteButtonY = -8.2f;

    // What happened, as it happened; the app prints it in headless runs.
    using ReportLine = LevelReporter::ReportLine;

    // Which level to play once the data scene has started.
    using LevelChoice = LevelBoot::Choice;

    // Registers the templates of every pool and both scenes. With an autoplay pointer, an
    // autoplayer plays the level through it. With returnToMenu, the menu scene comes back
    // a little while (scenes.json) after the level has ended.
    static void Register(std::shared_ptr<const GameAssets> assets, LevelChoice level, ReportLine report,
                         engine::ScriptedInputSource* autoplayPointer = nullptr, bool returnToMenu = false);

    // Whether the autoplayer first spends its spare coins on upgrades, as a careful player
    // does between the levels of a campaign (off unless set).
    static void SetAutoplaySpending(bool spendBeforeLevel);

    // True once the level was completed or lost, or could not be selected.
    static bool finished();
    // True when the chosen level was refused by the level selection; no level was played.
    static bool levelRefused();
    // True once the level was completed (won).
    static bool won();
};

}  // namespace Corvane::Brasswing
