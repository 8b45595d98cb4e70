#pragma once

namespace Corvane::Brasswing {

// The scene moves the level dialogs make, each through the screen fader.
class LevelScenes {
public:
    static void LoadMenu();
    static void LoadGameplay();
    // The gameplay scene again, with whatever level is now current in the save data.
    static void ReloadCurrent();
};

}  // namespace Corvane::Brasswing
