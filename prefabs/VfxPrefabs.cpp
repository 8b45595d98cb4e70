/*
 * Registers builders that first make the combat effect or explosion and then add a controller with
 * its sounds and shake. Both loops match combat entries to settings by id and skip those without
 * settings, so whatever template such an id already has stays in place.
 */
#include "prefabs/VfxPrefabs.h"

#include "engine/core/Templates.h"
#include "engine/physics/LayerMask.h"
#include "prefabs/EffectPrefabs.h"

namespace Corvane::Brasswing {
namespace {

void AddController(engine::GameObject& root, const VFXAssets::Effect& settings) {
    root.AddComponent<VFXController>(settings.sounds, settings.shake);
}

}  // namespace

void VfxPrefabs::Register(const CombatAssets& combat, const VFXAssets& vfx) {
    for (const CombatAssets::Effect& effect : combat.effects) {
        const VFXAssets::Effect* settings = vfx.Find(effect.id);
        if (settings == nullptr) continue;
        // Captures copies, the settings included, because the builder is called later and must not
        // depend on the asset objects passed to Register.
        engine::Templates::Register(effect.id, [effect, settings = *settings](engine::GameObject& root) {
            EffectPrefabs::BuildEffect(root, effect);
            AddController(root, settings);
        });
    }
    // As the combat effects check them: the enemies' physics layer.
    const int actorMask = static_cast<int>(engine::LayerMask::Bit(combat.layers.enemy));
    // Explosions differ from effects in that their builder also needs the mask of layers to check.
    for (const CombatAssets::Explosion& explosion : combat.explosions) {
        const VFXAssets::Effect* settings = vfx.Find(explosion.id);
        if (settings == nullptr) continue;
        engine::Templates::Register(explosion.id,
                                    [explosion, actorMask, settings = *settings](engine::GameObject& root) {
                                        EffectPrefabs::BuildExplosion(root, explosion, actorMask);
                                        AddController(root, settings);
                                    });
    }
}

}  // namespace Corvane::Brasswing
