#pragma once

#include "engine/core/Vector2.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// The authored numbers of the unit, bullet and effect templates (units.json), read and
// checked once at start-up: a broken file stops the start with the file, the JSON path and
// the problem instead of turning into units that silently never hit.
class UnitAssets {
public:
    static constexpr std::string_view kFile = "units.json";
    static constexpr float kMaxBulletSpeed = 1000.0f;
    static constexpr float kMaxLifetime = 60.0f;
    static constexpr int kMaxMuzzles = 8;
    static constexpr float kMaxLocalOffset = 10.0f;
    static constexpr float kMaxKickBack = 1.0f;
    static constexpr float kMaxKickBackMulti = 100.0f;

    struct Bullet {
        std::string key;
        std::string sprite;
        float speed = 0.0f;
        float lifetime = 0.0f;
        int targetLayer = 0;
        bool deactiveWhenHitted = true;
        std::string hitPool;
    };
    struct Effect {
        std::string key;
        std::string sprite;
        // Animator controller played by the effect; empty for a still picture.
        std::string animator;
        float lifetime = 0.0f;
    };
    struct Unit {
        int type = 0;
        std::string bulletPool;
        std::string impactPool;
        // In the gun's local units.
        std::vector<engine::Vector2> muzzles;
        float kickBack = 0.0f;
        float kickBackMulti = 0.0f;
        bool yKickback = false;
    };

    // Answers whether a pool key (or a sprite) is known; an empty check accepts every name.
    using NameCheck = std::function<bool(std::string_view name)>;

    // unitTypes: the number of guns in the catalog; every type needs exactly one entry.
    // Throws engine::AssetError naming the file, the JSON path and the problem.
    static UnitAssets Load(const std::filesystem::path& folder, int unitTypes, const NameCheck& isPoolKey = {},
                           const NameCheck& isSprite = {});

    // Null when there is none.
    const Unit* FindUnit(int type) const;
    const Bullet* FindBullet(std::string_view key) const;
    const Effect* FindEffect(std::string_view key) const;

    engine::Vector2 gunPosition;
    float gunScale = 1.0f;
    engine::Vector2 numberPosition;
    engine::Vector2 dragOffset;
    std::vector<Bullet> bullets;
    std::vector<Effect> effects;
    std::vector<Unit> units;
};

}  // namespace Corvane::Brasswing
