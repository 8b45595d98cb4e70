#pragma once

namespace Corvane::Brasswing {

// The timed boosters that change a fight. The boosters' module implements it and installs
// it through CombatSeams; without it every booster counts as inactive.
class ICombatBoosters {
public:
    virtual ~ICombatBoosters() = default;

    virtual bool IsDoubleEnemyCoinActive() const = 0;
    virtual bool IsInvincibleShieldActive() const = 0;
};

}  // namespace Corvane::Brasswing
