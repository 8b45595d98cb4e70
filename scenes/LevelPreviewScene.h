#pragma once

#include "level/LevelBoot.h"
#include "level/LevelReporter.h"
#include "scenes/GameAssets.h"

#include <memory>
#include <string_view>

namespace Corvane::Brasswing {

// A level played from the real authored data before the combat pieces exist: the data
// scene's singletons (event dispatcher, save data, catalog, pools), then a gameplay scene
// with the board, the game flow controller and the level's wave controller releasing
// enemies at the lane ends. The enemies are stand-ins with their own pictures and speeds
// that walk left while the level is played and leave the field at the shield line (no
// unit fires yet). A reporter tells what happened, line by line, and when the level ended.
class LevelPreviewScene {
public:
    static constexpr std::string_view kDataScene = "Data";
    static constexpr std::string_view kName = "LevelPreview";

    // What happened, as it happened; the app prints it in headless runs.
    using ReportLine = LevelReporter::ReportLine;

    // Which level to play once the data scene has started.
    using LevelChoice = LevelBoot::Choice;

    // Registers the stand-in templates of every pool and both scenes.
    static void Register(std::shared_ptr<const GameAssets> assets, LevelChoice level, ReportLine report);

    // True once the level was completed or lost, or could not be selected.
    static bool finished();
    // True when the chosen level was refused by the level selection; no level was played.
    static bool levelRefused();
};

}  // namespace Corvane::Brasswing
