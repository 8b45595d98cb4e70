#pragma once

#include "combat/BundleRewardSO.h"
#include "combat/CollectableGroupSO.h"
#include "combat/CollectableSO.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// The authored numbers of the fight, read once from assets/combat.json and checked: the
// physics layers, the drop tables and what each drop grants, chest contents, explosions,
// effects, and how each enemy kind is built (weapon, probe, health bar, drop table). Any
// problem is an AssetError naming the file and the JSON path.
class CombatAssets {
public:
    static constexpr const char* kFileName = "combat.json";

    enum class CollectableKind { Coin, Chest, Skill };
    enum class WeaponKind { Melee, Bomb };

    struct PhysicsLayers {
        int enemy = 8;
        int shield = 9;
        int deadEnemy = 10;
    };
    // A picture shown for a moment (appear, death, hits).
    struct Effect {
        std::string id;
        std::string sprite;
        float lifetime = 0.0f;
        float scale = 1.0f;
    };
    struct Explosion {
        std::string id;
        std::string sprite;
        float radius = 0.0f;
        float damage = 0.0f;
        float lifetime = 0.0f;
    };
    struct Collectable {
        std::string id;
        CollectableKind kind = CollectableKind::Coin;
        std::string sprite;
        std::shared_ptr<CollectableSO> stat;
        // Chests only.
        std::shared_ptr<BundleRewardSO> bundleReward;
    };
    struct HealthBarWidget {
        std::string id;
        float width = 1.0f;
    };
    struct DamageTextWidget {
        std::string id;
        float riseSpeed = 0.0f;
        float lifetime = 0.0f;
        float size = 0.3f;
    };
    // The effects every enemy uses.
    struct EnemyEffects {
        std::string appear;
        std::string death;
    };
    struct Enemy {
        std::string id;
        WeaponKind weapon = WeaponKind::Melee;
        float searchRadius = 0.0f;
        std::string explosionVfxPool;
        float probeDistance = 0.0f;
        engine::Vector3 probeOffset;
        engine::Vector3 hpBarOffset;
        engine::Vector3 hpBarScale = engine::Vector3::one();
        engine::Vector3 spawnOffset;
        engine::Vector2 colliderSize;
        std::shared_ptr<const CollectableGroupSO> dropTable;
    };
    struct ShieldSettings {
        std::string hitVfx;
        engine::Vector2 colliderSize;
        engine::Vector2 battleWallSize;
    };

    // Whether a pool key names a pool of the game (empty: every key counts as known).
    using PoolKeyCheck = std::function<bool(std::string_view poolKey)>;
    // Whether an id names an enemy stat record.
    using EnemyCheck = std::function<bool(std::string_view enemyId)>;

    PhysicsLayers layers;
    std::vector<Effect> effects;
    std::vector<Explosion> explosions;
    std::vector<Collectable> collectables;
    std::map<std::string, std::shared_ptr<BundleRewardSO>, std::less<>> bundleRewards;
    std::map<std::string, std::shared_ptr<CollectableGroupSO>, std::less<>> dropTables;
    HealthBarWidget healthBar;
    DamageTextWidget damageText;
    EnemyEffects enemyEffects;
    std::vector<Enemy> enemies;
    ShieldSettings shield;

    // Whether a name is a known sprite.
    using SpriteCheck = std::function<bool(std::string_view sprite)>;
    struct References {
        PoolKeyCheck isPoolKey;
        EnemyCheck isEnemy;
        SpriteCheck isSprite;
    };

    // Every check left empty lets any name through.
    static CombatAssets Load(const std::filesystem::path& file, const References& references = {});

    const Enemy* FindEnemy(std::string_view id) const;
};

}  // namespace Corvane::Brasswing
