#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>

namespace Corvane::Brasswing {

// The last object of the data scene: once the data scene's singletons have started (so the
// save data is loaded), selects the level asked for, if any, through the catalog's level
// selection, and opens the level scene. A level the selection refuses is not played: the
// refusal is reported and the application asked to stop.
class LevelBoot : public engine::Behaviour {
public:
    struct Choice {
        // As the player counts levels, from 1; 0 plays the saved current level. Any other
        // goes through the catalog's level selection, which refuses a locked level.
        int number = 0;
        // Unlock the chosen level first: only for progress that is thrown away after the
        // run (a sandbox), never for the player's own.
        bool unlockFirst = false;
    };

    LevelBoot(Choice choice, std::string levelScene, std::function<void()> onRefused)
        : m_choice(choice), m_levelScene(std::move(levelScene)), m_onRefused(std::move(onRefused)) {}

    void Start() override;

private:
    bool SelectLevel(int levelId) const;

    Choice m_choice;
    std::string m_levelScene;
    std::function<void()> m_onRefused;
};

}  // namespace Corvane::Brasswing
