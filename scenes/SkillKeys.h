#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// Until the HUD has its skill buttons, keys press them: 1 freeze, 2 fireball rain,
// 3 missile rain, 4 half movement, each as the skill's button would.
class SkillKeys : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace Corvane::Brasswing
