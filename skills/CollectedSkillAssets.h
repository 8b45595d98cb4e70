#pragma once

#include "data/SkillCollectedType.h"
#include "engine/core/Vector2.h"
#include "skills/SkillCollectedSO.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// The authored collected skills, read once from assets/collected_skills.json and checked:
// the four skills' durations, capacities, icons and sounds; for the two rains their
// projectiles and where they look for enemies and drop their projectiles from (world
// positions of the gameplay camera's view); and the projectile templates. Any problem is
// an AssetError naming the file and the JSON path.
class CollectedSkillAssets {
public:
    static constexpr const char* kFileName = "collected_skills.json";

    // Where a rain looks for enemies and where its projectiles appear.
    struct RainScan {
        int layer = 0;
        engine::Vector2 center;
        float radius = 0.0f;
        std::vector<engine::Vector2> spawnPoints;
    };
    struct Skill {
        SkillCollectedType type = SkillCollectedType::FreezeAllEnemy;
        // A RainOfBulletSO for the rains.
        std::shared_ptr<SkillCollectedSO> stat;
        std::optional<RainScan> scan;
    };
    enum class BulletKind { Fireball, Missile };
    // A projectile template, named after its pool key.
    struct Bullet {
        std::string key;
        BulletKind kind = BulletKind::Fireball;
        std::string sprite;
        // Turns the picture about z so that it points the way the projectile flies.
        float spriteRotation = 0.0f;
        float scale = 1.0f;
        float minSpeed = 0.0f;
        float maxSpeed = 0.0f;
        std::string hitPoolKey;
        float colliderRadius = 0.1f;
        // A projectile that never reaches an enemy goes back to its pool after this.
        float lifetime = 1.0f;
        // Missiles only: the body's mass, which sets how fast the steering turns it.
        float mass = 1.0f;
    };

    using NameCheck = std::function<bool(std::string_view name)>;
    // Every check left empty lets any name through.
    struct References {
        NameCheck isPoolKey;
        NameCheck isSprite;
    };

    // One entry per skill type, in type order.
    std::vector<Skill> skills;
    std::vector<Bullet> bullets;

    static CollectedSkillAssets Load(const std::filesystem::path& file, const References& references = {});

    const Skill* FindSkill(SkillCollectedType type) const;
};

}  // namespace Corvane::Brasswing
