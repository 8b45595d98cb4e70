/*
 * Turns authored skill bullets into templates that build either a homing missile or a fireball.
 * Both kinds get a trigger circle, a picture on a child object, a speed range, a hit pool key and
 * a timed end, while a missile also gets a physics body. Register copies each record into its
 * template, and Build dresses the root when the template runs.
 */
#include "prefabs/SkillBulletPrefabs.h"

#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AutoDestroy.h"
#include "skills/FireballController.h"
#include "skills/HomingMissleController.h"

namespace Corvane::Brasswing {

namespace {

void AddPicture(engine::GameObject& root, const CollectedSkillAssets::Bullet& bullet) {
    // The picture has its own child so that the authored rotation and scale adjust the art without
    // turning the root or resizing its collider.
    engine::GameObject* picture = engine::GameObject::Create("Picture", root.transform());
    picture->transform()->SetLocalRotation(bullet.spriteRotation);
    picture->transform()->SetLocalScale({bullet.scale, bullet.scale, 1.0f});
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>(engine::SpriteCatalog::Get(bullet.sprite));
    renderer->SetSortingLayerName("Bullets");
}

}  // namespace

void SkillBulletPrefabs::Build(engine::GameObject& root, const CollectedSkillAssets::Bullet& bullet) {
    // A dynamic body responds to forces; zero gravity keeps the missile from sinking, and frozen
    // rotation keeps contacts and torque from spinning it.
    if (bullet.kind == CollectedSkillAssets::BulletKind::Missile) {
        auto* body = root.AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(0.0f);
        body->SetMass(bullet.mass);
        body->SetFreezeRotation(true);
    }
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(bullet.colliderRadius);
    collider->SetIsTrigger(true);
    AddPicture(root, bullet);
    SkillBullet* projectile = nullptr;
    // Any kind other than Missile becomes a fireball. The missile's body is already on the root
    // when its controller is added.
    if (bullet.kind == CollectedSkillAssets::BulletKind::Missile)
        projectile = root.AddComponent<HomingMissleController>();
    else
        projectile = root.AddComponent<FireballController>();
    projectile->SetSpeedRange(bullet.minSpeed, bullet.maxSpeed);
    projectile->SetHitPoolKey(bullet.hitPoolKey);
    auto* end = root.AddComponent<AutoDestroy>();
    // A spent bullet is switched off, not destroyed, so the same object can be used again.
    end->disableOnly = true;
    end->delay = bullet.lifetime;
}

void SkillBulletPrefabs::Register(const CollectedSkillAssets& assets) {
    for (const CollectedSkillAssets::Bullet& bullet : assets.bullets)
        engine::Templates::Register(bullet.key, [bullet](engine::GameObject& root) { Build(root, bullet); });
}

}  // namespace Corvane::Brasswing
