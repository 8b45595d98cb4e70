/*
 * Reads units.json into plain structs and checks each value as it is read, with problems reported
 * through the JSON node they belong to. Load works in the order effects, bullets, units, because
 * bullets name effects and units name both, and each name is looked up among the entries read so
 * far. The Find methods serve these checks as well as later callers. The two name checks are
 * optional and tie the keys and sprites to what the game knows.
 */
#include "prefabs/UnitAssets.h"

#include "engine/storage/JsonFileReader.h"
#include "engine/storage/JsonNode.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Brasswing {

namespace {

using engine::JsonNode;

// The size is checked before the elements are read, so a point with one or three numbers is
// rejected; each coordinate must lie within -limit to limit.
engine::Vector2 ReadPoint(const JsonNode& node, float limit) {
    node.Check(node.Size() == 2, "expected [x, y]");
    return {node[std::size_t{0}].AsFloat(-limit, limit), node[std::size_t{1}].AsFloat(-limit, limit)};
}

std::string ReadKey(const JsonNode& node) {
    std::string key = node.AsString();
    node.Check(!key.empty(), "must not be empty");
    return key;
}

void CheckPoolKey(const JsonNode& node, const std::string& key, const UnitAssets::NameCheck& isPoolKey) {
    // An empty std::function tests as false, so without a check the name is accepted.
    if (isPoolKey) node.Check(isPoolKey(key), "no pool has the key \"" + key + "\"");
}

void CheckSprite(const JsonNode& node, const std::string& sprite, const UnitAssets::NameCheck& isSprite) {
    if (isSprite) node.Check(isSprite(sprite), "no sprite \"" + sprite + "\"");
}

UnitAssets::Bullet ReadBullet(const JsonNode& node) {
    UnitAssets::Bullet bullet;
    bullet.key = ReadKey(node["key"]);
    bullet.sprite = ReadKey(node["sprite"]);
    bullet.speed = node["speed"].AsFloat(0.0f, UnitAssets::kMaxBulletSpeed);
    // The range above still admits 0, and this check excludes it: a bullet with speed 0 would
    // never leave its muzzle.
    node["speed"].Check(bullet.speed > 0.0f, "must be above 0");
    bullet.lifetime = node["lifetime"].AsFloat(0.0f, UnitAssets::kMaxLifetime);
    node["lifetime"].Check(bullet.lifetime > 0.0f, "must be above 0");
    // A layer number, not a mask: 0 to 31 are the bit positions of a 32-bit mask.
    bullet.targetLayer = node["targetLayer"].AsInt(0, 31);
    bullet.deactiveWhenHitted = node["deactiveWhenHitted"].AsBool();
    bullet.hitPool = ReadKey(node["hitPool"]);
    return bullet;
}

UnitAssets::Effect ReadEffect(const JsonNode& node) {
    UnitAssets::Effect effect;
    effect.key = ReadKey(node["key"]);
    effect.sprite = ReadKey(node["sprite"]);
    // The only optional entry of an effect; leaving it out gives the empty name.
    effect.animator = node.Has("animator") ? node["animator"].AsString() : std::string{};
    effect.lifetime = node["lifetime"].AsFloat(0.0f, UnitAssets::kMaxLifetime);
    node["lifetime"].Check(effect.lifetime > 0.0f, "must be above 0");
    return effect;
}

UnitAssets::Unit ReadUnit(const JsonNode& node, int unitTypes) {
    UnitAssets::Unit unit;
    // With 5 types the range is 0 to 4. With 0 types the upper bound stays at 0 instead of falling
    // below the lower one, and the count check in Load then rejects any entry.
    unit.type = node["type"].AsInt(0, std::max(unitTypes - 1, 0));
    unit.bulletPool = ReadKey(node["bulletPool"]);
    unit.impactPool = ReadKey(node["impactPool"]);
    const JsonNode muzzles = node["muzzles"];
    muzzles.Check(muzzles.Size() >= 1 && muzzles.Size() <= static_cast<std::size_t>(UnitAssets::kMaxMuzzles),
                  "expected 1 to 8 muzzles");
    for (const JsonNode& muzzle : muzzles.Items())
        unit.muzzles.push_back(ReadPoint(muzzle, UnitAssets::kMaxLocalOffset));
    // The kick may be negative, unlike its multiplier, which must be above 0.
    unit.kickBack = node["kickBack"].AsFloat(-UnitAssets::kMaxKickBack, UnitAssets::kMaxKickBack);
    unit.kickBackMulti = node["kickBackMulti"].AsFloat(0.0f, UnitAssets::kMaxKickBackMulti);
    node["kickBackMulti"].Check(unit.kickBackMulti > 0.0f, "must be above 0");
    unit.yKickback = node["yKickback"].AsBool();
    return unit;
}

}  // namespace

UnitAssets UnitAssets::Load(const std::filesystem::path& folder, int unitTypes, const NameCheck& isPoolKey,
                            const NameCheck& isSprite) {
    const engine::JsonFileReader reader(folder / kFile);
    const JsonNode root = reader.Root();
    UnitAssets assets;
    assets.gunPosition = ReadPoint(root["gunPosition"], kMaxLocalOffset);
    assets.gunScale = root["gunScale"].AsFloat(0.0f, kMaxLocalOffset);
    root["gunScale"].Check(assets.gunScale > 0.0f, "must be above 0");
    assets.numberPosition = ReadPoint(root["numberPosition"], kMaxLocalOffset);
    assets.dragOffset = ReadPoint(root["dragOffset"], kMaxLocalOffset);

    for (const JsonNode& node : root["effects"].Items()) {
        assets.effects.push_back(ReadEffect(node));
        // FindEffect returns the first match, so the entry just added is unique only if the search
        // ends at that entry. With the keys a, b, a the third search stops at the first entry, and
        // the addresses differ.
        node["key"].Check(assets.FindEffect(assets.effects.back().key) == &assets.effects.back(), "duplicate key");
        CheckPoolKey(node["key"], assets.effects.back().key, isPoolKey);
        CheckSprite(node["sprite"], assets.effects.back().sprite, isSprite);
    }
    for (const JsonNode& node : root["bullets"].Items()) {
        assets.bullets.push_back(ReadBullet(node));
        // Good for this round only: the next push_back may move the elements.
        const Bullet& bullet = assets.bullets.back();
        node["key"].Check(assets.FindBullet(bullet.key) == &bullet, "duplicate key");
        CheckPoolKey(node["key"], bullet.key, isPoolKey);
        CheckSprite(node["sprite"], bullet.sprite, isSprite);
        // Relies on the effects being complete by now. An effect found here has already passed the
        // pool key check, so hitPool needs none of its own.
        node["hitPool"].Check(assets.FindEffect(bullet.hitPool) != nullptr, "no effect \"" + bullet.hitPool + "\"");
    }
    const JsonNode units = root["units"];
    for (const JsonNode& node : units.Items()) {
        const Unit unit = ReadUnit(node, unitTypes);
        // Searched before the unit is added, so here any match at all is a duplicate, unlike the
        // address comparison used above.
        node["type"].Check(assets.FindUnit(unit.type) == nullptr, "a second entry for this type");
        node["bulletPool"].Check(assets.FindBullet(unit.bulletPool) != nullptr,
                                 "no bullet \"" + unit.bulletPool + "\"");
        node["impactPool"].Check(assets.FindEffect(unit.impactPool) != nullptr,
                                 "no effect \"" + unit.impactPool + "\"");
        assets.units.push_back(unit);
    }
    // Types are in range and unique by now, so a matching count proves that none is missing: with
    // 3 types, three accepted entries can only be 0, 1 and 2.
    units.Check(static_cast<int>(assets.units.size()) == unitTypes,
                "expected one entry for each of the " + std::to_string(unitTypes) + " unit types");
    return assets;
}

// Searches by type because the file may list units in any order. The pointer refers into the
// vector and holds only while this object lives and its units stay unchanged.
const UnitAssets::Unit* UnitAssets::FindUnit(int type) const {
    const auto found = std::find_if(units.begin(), units.end(), [type](const Unit& unit) { return unit.type == type; });
    return found != units.end() ? &*found : nullptr;
}

const UnitAssets::Bullet* UnitAssets::FindBullet(std::string_view key) const {
    const auto found =
        std::find_if(bullets.begin(), bullets.end(), [key](const Bullet& bullet) { return bullet.key == key; });
    return found != bullets.end() ? &*found : nullptr;
}

const UnitAssets::Effect* UnitAssets::FindEffect(std::string_view key) const {
    const auto found =
        std::find_if(effects.begin(), effects.end(), [key](const Effect& effect) { return effect.key == key; });
    return found != effects.end() ? &*found : nullptr;
}

}  // namespace Corvane::Brasswing
