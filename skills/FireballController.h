#pragma once

#include "skills/SkillBullet.h"

namespace Corvane::Brasswing {

// The fireball of the fireball rain: every frame it flies straight at its enemy, at a
// speed drawn anew each frame; with its enemy gone it flies on along its own x axis.
class FireballController : public SkillBullet {
public:
    void Update() override { Move(); }
    void Move() override;
};

}  // namespace Corvane::Brasswing
