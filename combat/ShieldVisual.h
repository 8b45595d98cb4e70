#pragma once

#include "engine/core/Behaviour.h"
#include "framework/ActionCallback.h"

#include <string>

namespace Corvane::Brasswing {

// Plays the shield's hit effect on every hit that leaves it standing.
class ShieldVisual : public engine::Behaviour {
public:
    ShieldVisual();

    void SetGetHitVfx(std::string poolKey) { m_getHitVfx = std::move(poolKey); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SpawnHitVfx();

    std::string m_getHitVfx;
    ActionEventDispatcher::ActionCallback m_OnTakeDamage;
};

}  // namespace Corvane::Brasswing
