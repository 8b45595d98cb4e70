#pragma once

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

    // Registers the stand-in templates of every pool and both scenes. levelNumber > 0
    // selects that level (1-based, as the player sees it); 0 plays the saved current level.
    static void Register(std::shared_ptr<const GameAssets> assets, int levelNumber, ReportLine report);

    // True once the level was completed or lost.
    static bool finished();
};

}  // namespace Corvane::Brasswing
