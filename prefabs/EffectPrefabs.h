#pragma once

#include "combat/CombatAssets.h"
#include "engine/core/GameObject.h"

namespace Corvane::Brasswing {

// Bullets and effects: the pooled effects of a fight (appear, death, hits, explosions) and
// the enemies' world widgets, plus the pictures of a still battle.
class EffectPrefabs {
public:
    // A bullet picture at (x, y) flying right and looping back to the battle slots.
    static engine::GameObject* BuildBullet(const char* sprite, float x, float y);
    // A hit, a death puff, a dropped coin and an explosion, each at one spot of the lanes.
    static void BuildBattleEffects();

    // A picture that goes back to its pool after its lifetime.
    static void BuildEffect(engine::GameObject& root, const CombatAssets::Effect& effect);
    // Area damage to the actors of checkingMask, shown for its lifetime.
    static void BuildExplosion(engine::GameObject& root, const CombatAssets::Explosion& explosion, int checkingMask);
    static void BuildHealthBar(engine::GameObject& root, const CombatAssets::HealthBarWidget& widget);
    static void BuildDamageText(engine::GameObject& root, const CombatAssets::DamageTextWidget& widget);
    // Registers the templates of every effect, explosion and widget under its pool key.
    static void RegisterCombatEffects(const CombatAssets& assets);
};

}  // namespace Corvane::Brasswing
