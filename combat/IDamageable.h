#pragma once

namespace Corvane::Brasswing {

// Anything a bullet, an explosion, a skill or an enemy's weapon can hurt: enemies (through
// Actor) and the shield. Found with GetComponent<IDamageable>() on a hit collider's object.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float damage) = 0;
};

}  // namespace Corvane::Brasswing
