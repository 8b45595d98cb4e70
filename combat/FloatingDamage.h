#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class TextMesh;
}

namespace Corvane::Brasswing {

// The damage number that rises from a hit enemy, drawn as world text. Its template ends it
// after a moment (back to its pool).
class FloatingDamage : public engine::Behaviour {
public:
    // World units a second upward.
    float riseSpeed = 0.0f;

    void Awake() override;
    // "-12.5" for 12.5 damage.
    void UpdateDamageTxt(float damage);
    static std::string DamageText(float damage);
    void Update() override;

private:
    engine::TextMesh* m_damageTxt = nullptr;
};

}  // namespace Corvane::Brasswing
