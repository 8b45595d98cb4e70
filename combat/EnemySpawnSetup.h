#pragma once

#include "engine/core/Behaviour.h"
#include "level/ISpawnedEnemySetup.h"

namespace Corvane::Brasswing {

// What the level does with an enemy its waves have just released: moves it by its spawn
// offset, initialises it as a non-boss and plays its appear effect. The gameplay scene
// installs it in the game flow controller.
class EnemySpawnSetup : public engine::Behaviour, public ISpawnedEnemySetup {
public:
    void InitSpawnedEnemy(engine::GameObject& enemy) override;
};

}  // namespace Corvane::Brasswing
