/*
 * Turns authored bullets and effects into templates: Register stores one build function per
 * record, and that function later dresses the root object it is given. Both kinds share the
 * helpers for the picture and the timed end, and differ in sorting layer and in the behaviour
 * added between the two.
 */
#include "prefabs/BulletPrefabs.h"

#include "combat/Projectile.h"
#include "engine/core/Templates.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AutoDestroy.h"

namespace Corvane::Brasswing {

namespace {

void AddPicture(engine::GameObject& root, const std::string& sprite, const char* layer) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>(engine::SpriteCatalog::Get(sprite));
    renderer->SetSortingLayerName(layer);
}

void EndAfter(engine::GameObject& root, float seconds) {
    auto* end = root.AddComponent<AutoDestroy>();
    // Switching the object off instead of destroying it is what lets its pool hand it out again.
    end->disableOnly = true;
    end->delay = seconds;
}

}  // namespace

void BulletPrefabs::BuildBullet(engine::GameObject& root, const UnitAssets::Bullet& bullet) {
    AddPicture(root, bullet.sprite, "Bullets");
    auto* projectile = root.AddComponent<Projectile>();
    projectile->SetSpeed(bullet.speed);
    // The projectile takes a layer mask, so the single authored layer is turned into its bit
    // first.
    projectile->SetTargetLayer(static_cast<int>(engine::LayerMask::Bit(bullet.targetLayer)));
    projectile->deactiveWhenHitted = bullet.deactiveWhenHitted;
    projectile->bodyHitPool = bullet.hitPool;
    // A bullet that never hits leaves the lanes long before this.
    EndAfter(root, bullet.lifetime);
}

void BulletPrefabs::BuildEffect(engine::GameObject& root, const UnitAssets::Effect& effect) {
    AddPicture(root, effect.sprite, "Effects");
    // An effect that names no animator, or one that is not registered, stays a still picture.
    if (!effect.animator.empty() && engine::AnimatorControllers::Has(effect.animator))
        root.AddComponent<engine::Animator>(engine::AnimatorControllers::Get(effect.animator));
    EndAfter(root, effect.lifetime);
}

void BulletPrefabs::Register(const UnitAssets& assets) {
    // The record is captured by value because the template runs later and must not depend on the
    // asset list still being there.
    for (const UnitAssets::Bullet& bullet : assets.bullets)
        engine::Templates::Register(bullet.key, [bullet](engine::GameObject& root) { BuildBullet(root, bullet); });
    for (const UnitAssets::Effect& effect : assets.effects)
        engine::Templates::Register(effect.key, [effect](engine::GameObject& root) { BuildEffect(root, effect); });
}

}  // namespace Corvane::Brasswing
