/*
 * Builds fighting enemies from authored records, and pictured ones that merely walk.
 * RegisterEnemies matches each record to its stat by id and stores a template; when that runs,
 * BuildEnemy puts the picture, body, stat and reactions on the root, and the probe and weapon on
 * child objects. Probe and weapon get the same shield mask and the same authored offset.
 * BuildPictured needs none of this: it makes a sprite, a mover and a two-part health bar.
 */
#include "prefabs/EnemyPrefabs.h"

#include "combat/CollectableManager.h"
#include "combat/Enemy.h"
#include "combat/EnemyAnimEvent.h"
#include "combat/EnemyBomb.h"
#include "combat/EnemyBonusReceiver.h"
#include "combat/EnemyMeleeWeapon.h"
#include "combat/EnemySkillAffected.h"
#include "combat/EnemyVisual.h"
#include "combat/GameTag.h"
#include "combat/ShieldDetection.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorControllers.h"
#include "level/LoopingMover.h"
#include "prefabs/BoardArt.h"

namespace Corvane::Brasswing {
namespace {

// Pictured enemies walk back to the right edge when they reach the shield.
constexpr float kPicturedStartX = 6.2f;
// This is 0.85 to the right of the shield's centre at -3.25, so pictured enemies turn back in
// front of it.
constexpr float kPicturedStopX = -2.4f;
// The controller every enemy kind plays.
constexpr const char* kEnemyAnimator = "Enemy";

// The holder sits at the probe's offset, not at the enemy's origin. Any kind other than Bomb gets
// the melee weapon; a bomb also needs the pool key of its explosion.
EnemyWeapon* AddWeapon(engine::GameObject& root, const CombatAssets::Enemy& settings, int shieldMask) {
    engine::GameObject* holder = engine::GameObject::Create("Weapon", root.transform());
    holder->transform()->SetLocalPosition(settings.probeOffset);
    EnemyWeapon* weapon = nullptr;
    if (settings.weapon == CombatAssets::WeaponKind::Bomb) {
        auto* bomb = holder->AddComponent<EnemyBomb>();
        bomb->SetExplosionVfxPool(settings.explosionVfxPool);
        weapon = bomb;
    } else {
        weapon = holder->AddComponent<EnemyMeleeWeapon>();
    }
    weapon->shieldLayer = shieldMask;
    weapon->searchRadius = settings.searchRadius;
    return weapon;
}

}  // namespace

void EnemyPrefabs::BuildEnemy(engine::GameObject& root, const CombatAssets::Enemy& settings,
                              std::shared_ptr<EnemyStatSO> stat, const CombatAssets& assets) {
    const int shieldMask = static_cast<int>(engine::LayerMask::Bit(assets.layers.shield));
    root.SetTag(std::string(engine::EnumName(GameTag::Enemy)));
    root.SetLayer(assets.layers.enemy);
    // The picture's name comes from the stat, so stat must not be null here, and this has to run
    // before the stat is moved into the enemy below.
    BoardArt::AddSprite("Picture", stat->thumb, {0.0f, 0.0f, 0.0f}, "Enemies", 0, BoardArt::kEnemyScale,
                        root.transform());
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is moved by code, not by gravity or forces, so enemies do not fall or push
    // each other around.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root.AddComponent<engine::BoxCollider2D>()->SetSize(settings.colliderSize);
    root.AddComponent<engine::Animator>(engine::AnimatorControllers::Get(kEnemyAnimator));
    auto* enemy = root.AddComponent<Enemy>();
    enemy->SetStat(std::move(stat));
    enemy->SetLayers(assets.layers.enemy, assets.layers.deadEnemy);
    enemy->spawnOffset = settings.spawnOffset;
    // The order of these four keys matters: appear effect, damage text, health bar, death effect.
    // The middle two are the ids under which EffectPrefabs registers its widgets.
    root.AddComponent<EnemyVisual>()->Configure(
        {assets.enemyEffects.appear, assets.damageText.id, assets.healthBar.id, assets.enemyEffects.death},
        settings.hpBarOffset, settings.hpBarScale);
    root.AddComponent<EnemyBonusReceiver>();
    root.AddComponent<EnemySkillAffected>();
    root.AddComponent<CollectableManager>()->SetDataSO(settings.dropTable);
    root.AddComponent<EnemyAnimEvent>();
    engine::GameObject* probe = engine::GameObject::Create("Probe", root.transform());
    probe->AddComponent<ShieldDetection>()->Configure(shieldMask, settings.probeDistance, settings.probeOffset);
    AddWeapon(root, settings, shieldMask);
}

void EnemyPrefabs::RegisterEnemies(const CombatAssets& assets, const CatalogAssets& catalog) {
    // The templates share the loaded assets; the game keeps them for its whole run.
    auto shared = std::make_shared<const CombatAssets>(assets);
    for (const CombatAssets::Enemy& settings : assets.enemies) {
        std::shared_ptr<EnemyStatSO> stat = catalog.FindEnemy(settings.id);
        // A record without a stat is skipped quietly, and no template is registered for its id.
        if (stat == nullptr) continue;
        // Each template copies its own settings but holds pointers to the stat and the assets, so
        // enemies of one kind are all given the same stat object.
        engine::Templates::Register(settings.id, [settings, stat, shared](engine::GameObject& root) {
            BuildEnemy(root, settings, stat, *shared);
        });
    }
}

engine::GameObject* EnemyPrefabs::BuildPictured(const char* kind, int lane, float x, float speed, float health) {
    const float y = BoardArt::kLaneY[lane] - 0.3f;
    // The lane is an index from 0 to 4 and also the sorting order, so enemies on lower lanes draw
    // over those above them.
    engine::GameObject* enemy = BoardArt::AddSprite(kind, kind, {x, y, 0.0f}, "Enemies", lane, BoardArt::kEnemyScale);
    // The speed is passed in as a positive number and negated here to walk left.
    enemy->AddComponent<LoopingMover>(-speed, kPicturedStartX, kPicturedStopX);
    BoardArt::AddSprite("Health Back", "hp_bar_back", {0.0f, 2.1f, 0.0f}, "Enemies", 20, 1.2f, enemy->transform());
    // The fill moves left as it narrows, so the bar empties from the right: at health 0.5 it sits
    // at x -0.21 with a width scale of 0.6, and at 1 it is centred on its back.
    engine::GameObject* fill = BoardArt::AddSprite("Health", "hp_bar_fill", {-0.42f * (1.0f - health), 2.1f, 0.0f},
                                                   "Enemies", 21, 1.2f, enemy->transform());
    // AddSprite scales both axes alike, so the width is set again here to shorten the bar without
    // thinning it.
    fill->transform()->SetLocalScale({1.2f * health, 1.2f, 1.0f});
    return enemy;
}

}  // namespace Corvane::Brasswing
