/*
 * Turns the JSON of the collected skills into typed records and stops at the first problem, so a
 * caller gets a complete set or none. Load reads the bullets first, because each rain is then
 * checked against their keys, and the skills after them; the Read functions each handle one JSON
 * value and report a problem on the node it came from. Once each skill type is known to be present
 * exactly once, the skills are sorted by type.
 */
#include "skills/CollectedSkillAssets.h"

#include "engine/core/EnumNames.h"
#include "engine/physics/LayerMask.h"
#include "engine/storage/JsonFileReader.h"
#include "skills/RainOfBulletSO.h"

#include <algorithm>
#include <initializer_list>

namespace Corvane::Brasswing {
namespace {

using engine::JsonNode;

// Limits for authored numbers: points may lie up to 100 units from the origin on each axis, to
// either side, and times may run to 3600 seconds, one hour.
constexpr float kMaxDistance = 100.0f;
constexpr float kMaxSeconds = 3600.0f;
constexpr float kMaxSpeed = 1000.0f;

// Reads a name that must not be empty and, where a check was given, must be known to it. The last
// argument only words the message, as in: unknown sprite "x".
std::string Checked(const JsonNode& node, const CollectedSkillAssets::NameCheck& isKnown, std::string_view what) {
    std::string name = node.AsNonEmptyString();
    if (isKnown) node.Check(isKnown(name), "unknown " + std::string(what) + " \"" + name + "\"");
    return name;
}

engine::Vector2 ReadPoint(const JsonNode& node) {
    node.Check(node.Size() == 2, "expected [x, y]");
    return {node[0].AsFloat(-kMaxDistance, kMaxDistance), node[1].AsFloat(-kMaxDistance, kMaxDistance)};
}

// The position in the name table is cast straight to the enum, so the third name becomes the value
// 2. This holds only while the enum counts up from 0 in the order of its names.
SkillCollectedType ReadType(const JsonNode& node) {
    const std::string name = node.AsString();
    const auto& names = engine::EnumNames<SkillCollectedType>::names;
    const auto found = std::find(names.begin(), names.end(), name);
    node.Check(found != names.end(), "unknown skill type \"" + name + "\"");
    return static_cast<SkillCollectedType>(found - names.begin());
}

bool IsRain(SkillCollectedType type) {
    return type == SkillCollectedType::RainOfFireball || type == SkillCollectedType::RainOfMissile;
}

// Fills the members that both kinds of skill share; taking the base type lets a rain record be
// passed in as well.
void ReadCommon(const JsonNode& node, SkillCollectedSO& stat, const CollectedSkillAssets::References& references) {
    stat.timeTrigger = node["timeTrigger"].AsFloat(0.0f, kMaxSeconds);
    stat.cooldownTime = node["cooldownTime"].AsFloat(0.0f, kMaxSeconds);
    stat.capacity = node["capacity"].AsInt(1);
    stat.skillIcon = Checked(node["skillIcon"], references.isSprite, "sprite");
    // A skill may be silent; the audio module checks clip names once it exists.
    stat.triggerSoundFx = node["triggerSoundFx"].AsString();
}

CollectedSkillAssets::RainScan ReadScan(const JsonNode& node) {
    node.RequireKnownMembers({"layer", "center", "radius", "spawnPoints"});
    CollectedSkillAssets::RainScan scan;
    // This is one layer's index, not a mask, hence the upper bound of kLayerCount - 1.
    scan.layer = node["layer"].AsInt(0, engine::LayerMask::kLayerCount - 1);
    scan.center = ReadPoint(node["center"]);
    scan.radius = node["radius"].AsFloat(0.01f, kMaxDistance);
    const JsonNode points = node["spawnPoints"];
    points.Check(points.Size() > 0, "must list at least one spawn point");
    for (const JsonNode& point : points.Items()) scan.spawnPoints.push_back(ReadPoint(point));
    return scan;
}

CollectedSkillAssets::Skill ReadSkill(const JsonNode& node, const CollectedSkillAssets::References& references) {
    CollectedSkillAssets::Skill skill;
    skill.type = ReadType(node["type"]);
    // The type decides which members are allowed, so it is read first: a plain skill that carries
    // a scan or damage is rejected, not quietly accepted.
    if (!IsRain(skill.type)) {
        node.RequireKnownMembers({"type", "timeTrigger", "cooldownTime", "capacity", "skillIcon", "triggerSoundFx"});
        skill.stat = std::make_shared<SkillCollectedSO>();
        ReadCommon(node, *skill.stat, references);
        return skill;
    }
    node.RequireKnownMembers({"type", "timeTrigger", "cooldownTime", "capacity", "skillIcon", "triggerSoundFx",
                              "numberOfBullet", "damage", "damageMissRange", "bulletPoolKey", "scan"});
    auto rain = std::make_shared<RainOfBulletSO>();
    ReadCommon(node, *rain, references);
    rain->numberOfBullet = node["numberOfBullet"].AsInt(1, 1000);
    rain->damage = node["damage"].AsInt(0);
    // A fraction of the damage: at most 1, so that a projectile's damage cannot fall below zero.
    rain->damageMissRange = node["damageMissRange"].AsFloat(0.0f, 1.0f);
    rain->bulletPoolKey = Checked(node["bulletPoolKey"], references.isPoolKey, "pool key");
    skill.stat = rain;
    skill.scan = ReadScan(node["scan"]);
    return skill;
}

CollectedSkillAssets::Bullet ReadBullet(const JsonNode& node, const CollectedSkillAssets::References& references) {
    node.RequireKnownMembers({"key", "kind", "sprite", "spriteRotation", "scale", "minSpeed", "maxSpeed", "hitPoolKey",
                              "colliderRadius", "lifetime", "mass"});
    CollectedSkillAssets::Bullet bullet;
    bullet.key = Checked(node["key"], references.isPoolKey, "pool key");
    const std::string kind = node["kind"].AsString();
    if (kind == "fireball")
        bullet.kind = CollectedSkillAssets::BulletKind::Fireball;
    else if (kind == "missile")
        bullet.kind = CollectedSkillAssets::BulletKind::Missile;
    else
        node["kind"].Fail("must be \"fireball\" or \"missile\"");
    bullet.sprite = Checked(node["sprite"], references.isSprite, "sprite");
    bullet.spriteRotation = node["spriteRotation"].AsFloat(-360.0f, 360.0f);
    bullet.scale = node["scale"].AsFloat(0.01f, 100.0f);
    bullet.minSpeed = node["minSpeed"].AsFloat(0.0f, kMaxSpeed);
    bullet.maxSpeed = node["maxSpeed"].AsFloat(0.0f, kMaxSpeed);
    node["maxSpeed"].Check(bullet.maxSpeed >= bullet.minSpeed, "must not be below minSpeed");
    bullet.hitPoolKey = Checked(node["hitPoolKey"], references.isPoolKey, "pool key");
    bullet.colliderRadius = node["colliderRadius"].AsFloat(0.01f, kMaxDistance);
    bullet.lifetime = node["lifetime"].AsFloat(0.01f, kMaxSeconds);
    if (bullet.kind == CollectedSkillAssets::BulletKind::Missile) {
        bullet.mass = node["mass"].AsFloat(0.001f, 1000.0f);
    } else {
        // The member list above admits mass for both kinds, so a fireball with one has to be
        // turned down here.
        node.Check(!node.Has("mass"), "only missiles have a mass");
    }
    return bullet;
}

}  // namespace

CollectedSkillAssets CollectedSkillAssets::Load(const std::filesystem::path& file, const References& references) {
    engine::JsonFileReader reader(file);
    const JsonNode root = reader.Root();
    // The description is allowed in the file but is not read here.
    root.RequireKnownMembers({"description", "skills", "bullets"});
    CollectedSkillAssets assets;
    for (const JsonNode& node : root["bullets"].Items()) {
        Bullet bullet = ReadBullet(node, references);
        const bool taken = std::any_of(assets.bullets.begin(), assets.bullets.end(),
                                       [&](const Bullet& other) { return other.key == bullet.key; });
        node["key"].Check(!taken, "key \"" + bullet.key + "\" is used twice");
        assets.bullets.push_back(std::move(bullet));
    }
    for (const JsonNode& node : root["skills"].Items()) {
        Skill skill = ReadSkill(node, references);
        node["type"].Check(assets.FindSkill(skill.type) == nullptr,
                           "skill type \"" + std::string(engine::EnumName(skill.type)) + "\" is listed twice");
        // Only a rain passes this cast; its pool key must name one of the bullets read above, so a
        // rain cannot refer to a projectile without a template.
        if (const auto* rain = dynamic_cast<const RainOfBulletSO*>(skill.stat.get())) {
            const bool listed = std::any_of(assets.bullets.begin(), assets.bullets.end(),
                                            [&](const Bullet& bullet) { return bullet.key == rain->bulletPoolKey; });
            node["bulletPoolKey"].Check(listed, "no bullet \"" + rain->bulletPoolKey + "\" in bullets");
        }
        assets.skills.push_back(std::move(skill));
    }
    // Duplicates were refused above, so passing this loop means exactly one entry per type, and
    // after the sort an entry's index equals its type's value.
    const auto& names = engine::EnumNames<SkillCollectedType>::names;
    for (std::size_t index = 0; index < names.size(); ++index) {
        root["skills"].Check(assets.FindSkill(static_cast<SkillCollectedType>(index)) != nullptr,
                             "no entry for skill type \"" + std::string(names[index]) + "\"");
    }
    std::sort(assets.skills.begin(), assets.skills.end(),
              [](const Skill& a, const Skill& b) { return a.type < b.type; });
    return assets;
}

// Load also uses this on the half-filled list, where nullptr means not listed yet. The pointer
// goes into skills and is good only until that vector changes.
const CollectedSkillAssets::Skill* CollectedSkillAssets::FindSkill(SkillCollectedType type) const {
    const auto found =
        std::find_if(skills.begin(), skills.end(), [type](const Skill& skill) { return skill.type == type; });
    return found == skills.end() ? nullptr : &*found;
}

}  // namespace Corvane::Brasswing
