#pragma once

namespace Corvane::Brasswing {

// The timed boosters a gun reads; the booster system implements it and the scene installs
// it (GunBonusReceiver::InstallBoosters). Without one every booster counts as inactive.
class IGunBoosters {
public:
    virtual ~IGunBoosters() = default;

    virtual bool IsDoubleGunDamageActive() const = 0;
    virtual bool IsDoubleGunFireRateActive() const = 0;
};

}  // namespace Corvane::Brasswing
