#pragma once

#include "engine/core/GameObject.h"

namespace Corvane::Brasswing {

// The set-up of an enemy the level's waves have just released: moved by its actor's spawn
// offset, initialised as a non-boss, its appear effect played. The enemies' module
// implements it.
class ISpawnedEnemySetup {
public:
    virtual ~ISpawnedEnemySetup() = default;

    virtual void InitSpawnedEnemy(engine::GameObject& enemy) = 0;
};

}  // namespace Corvane::Brasswing
