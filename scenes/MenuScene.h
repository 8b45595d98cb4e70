#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Vector3.h"
#include "level/GameScene.h"

#include <string_view>

namespace Corvane::Brasswing {

// The menu as it stands until the menu screens come: the background, a play button that
// starts the saved current level, and the back-key handling that asks for the quit dialog.
class MenuScene {
public:
    static constexpr std::string_view kName = engine::EnumNames<GameScene>::names[static_cast<int>(GameScene::Menu)];
    static constexpr const char* kPlayButtonName = "Play Button";
    // Where the play button stands, in world units.
    static constexpr engine::Vector3 kPlayButtonPosition{0.0f, -2.0f, 0.0f};

    // Creates the scene's objects in the current scene.
    static void Build();
};

}  // namespace Corvane::Brasswing
