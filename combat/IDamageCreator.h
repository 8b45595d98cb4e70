#pragma once

namespace Corvane::Brasswing {

// A damage dealer (a bullet, an explosion): DealDamage runs its damage test now.
class IDamageCreator {
public:
    virtual ~IDamageCreator() = default;
    virtual void DealDamage() = 0;
};

}  // namespace Corvane::Brasswing
