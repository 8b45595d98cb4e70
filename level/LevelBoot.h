#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Corvane::Brasswing {

// The last object of the data scene: once the data scene's singletons have started (so the
// save data is loaded), selects the level asked for, if any, and opens the level scene.
class LevelBoot : public engine::Behaviour {
public:
    // levelNumber > 0 selects that level (1-based, as the player sees it); 0 keeps the
    // saved current level.
    LevelBoot(int levelNumber, std::string levelScene)
        : m_levelNumber(levelNumber), m_levelScene(std::move(levelScene)) {}

    void Start() override;

private:
    int m_levelNumber;
    std::string m_levelScene;
};

}  // namespace Corvane::Brasswing
