#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// The key F cycles the game speed (x1, x2, x4) during a level. While it is in the scene
// the frame loop runs the saved speed; the menu and every other scene run at x1.
class GameSpeedKey : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Corvane::Brasswing
