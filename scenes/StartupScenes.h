#pragma once

#include "level/GameScene.h"
#include "scenes/GameAssets.h"
#include "scenes/GameplayScene.h"

#include <memory>
#include <string_view>

namespace Corvane::Brasswing {

// The game as a player starts it: the loading scene, which loads the data scene beside
// itself and then opens the menu; the menu's play button opens the saved current level
// through the screen fader, and a little after the level's end the menu comes back.
//   StartupScenes::Register(assets, report);
//   SceneManager::LoadScene(StartupScenes::kLoading);
class StartupScenes {
public:
    static constexpr std::string_view kLoading =
        engine::EnumNames<GameScene>::names[static_cast<int>(GameScene::Loading)];
    static constexpr std::string_view kDataTransfer =
        engine::EnumNames<GameScene>::names[static_cast<int>(GameScene::DataTransfer)];

    // Registers the four scenes (and the level's templates). The report tells what
    // happens in each level played.
    static void Register(std::shared_ptr<const GameAssets> assets, GameplayScene::ReportLine report);
};

}  // namespace Corvane::Brasswing
