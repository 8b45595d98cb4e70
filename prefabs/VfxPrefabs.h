#pragma once

#include "combat/CombatAssets.h"
#include "ui/VFXAssets.h"

namespace Corvane::Brasswing {

// Gives the effect and explosion templates that vfx.json names their effect component:
// the sound they play and the camera shake they make each time they are shown.
class VfxPrefabs {
public:
    // Registers those templates again, after EffectPrefabs::RegisterCombatEffects.
    static void Register(const CombatAssets& combat, const VFXAssets& vfx);
};

}  // namespace Corvane::Brasswing
