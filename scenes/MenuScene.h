#pragma once

#include "engine/core/EnumNames.h"
#include "level/GameScene.h"

#include <string_view>

namespace Corvane::Brasswing {

// The main menu: the background, the menu screen of the dialog assets (coin counter, play,
// shops, quests, chest, rating, settings) over its own event system, the menu music, and
// the back-key handling that asks for the quit dialog.
class MenuScene {
public:
    static constexpr std::string_view kName = engine::EnumNames<GameScene>::names[static_cast<int>(GameScene::Menu)];
    // The menu screen's top object.
    static constexpr const char* kMenuName = "MainUI";

    // Creates the scene's objects in the current scene; without the dialog manager's
    // assets the menu has no screen.
    static void Build();
};

}  // namespace Corvane::Brasswing
