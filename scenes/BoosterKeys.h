#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// Until the booster shop exists, the keys 5, 6, 7 and 8 buy the four boosters (double gun
// damage, double fire rate, double coins, invincible shield) through the same purchase the
// shop will use.
class BoosterKeys : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace Corvane::Brasswing
