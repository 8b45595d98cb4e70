/*
 * Reads the combat set-up from one JSON file and validates it on the way. Load takes the sections
 * in an order that matters: bundle rewards come before the collectables that name them, and drop
 * tables before the enemies that name them, because such names are looked up in what has been read
 * so far. The record readers refuse members they do not know. Names that point outside the file
 * are tested through the check functions the caller supplies.
 */
#include "combat/CombatAssets.h"

#include "engine/physics/LayerMask.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <initializer_list>

namespace Corvane::Brasswing {
namespace {

using engine::JsonNode;

// One limit for sizes, radii, distances and the damage text's rise speed, and for offsets in both
// directions.
constexpr float kMaxDistance = 100.0f;

std::string Sprite(const JsonNode& node, const CombatAssets::SpriteCheck& isSprite) {
    std::string sprite = node.AsNonEmptyString();
    // The check is optional: when none is supplied, any non-empty name is accepted.
    if (isSprite) node.Check(isSprite(sprite), "unknown sprite \"" + sprite + "\"");
    return sprite;
}

std::string PoolKey(const JsonNode& node, const CombatAssets::PoolKeyCheck& isPoolKey) {
    std::string key = node.AsNonEmptyString();
    // As with sprites, an unset check lets any non-empty key through.
    if (isPoolKey) node.Check(isPoolKey(key), "unknown pool key \"" + key + "\" (no pool has it)");
    return key;
}

engine::Vector3 ReadVector3(const JsonNode& node) {
    // The length is tested before the elements are indexed.
    node.Check(node.Size() == 3, "expected [x, y, z]");
    return {node[0].AsFloat(-kMaxDistance, kMaxDistance), node[1].AsFloat(-kMaxDistance, kMaxDistance),
            node[2].AsFloat(-kMaxDistance, kMaxDistance)};
}

engine::Vector2 ReadSize(const JsonNode& node) {
    node.Check(node.Size() == 2, "expected [width, height]");
    // The lower bound keeps out zero and negative sizes, which would give a collider no area.
    return {node[0].AsFloat(0.01f, kMaxDistance), node[1].AsFloat(0.01f, kMaxDistance)};
}

// [min, max) ranges: max is excluded, so it must lie above min.
void CheckRange(const JsonNode& node, std::string_view minName, std::string_view maxName, int& min, int& max) {
    min = node[minName].AsInt(0);
    max = node[maxName].AsInt(0);
    // Equal bounds are refused, so a fixed amount of 5 is written as min 5 and max 6.
    node[maxName].Check(max > min, "must be above " + std::string(minName) + " (the maximum is excluded)");
}

CombatAssets::PhysicsLayers ReadLayers(const JsonNode& node) {
    node.RequireKnownMembers({"enemy", "shield", "deadEnemy"});
    // Layers are numbered from 0, so the highest index is one below the count.
    const int last = engine::LayerMask::kLayerCount - 1;
    CombatAssets::PhysicsLayers layers;
    layers.enemy = node["enemy"].AsInt(0, last);
    layers.shield = node["shield"].AsInt(0, last);
    layers.deadEnemy = node["deadEnemy"].AsInt(0, last);
    // All three pairs are compared, since a layer shared by two of them could no longer tell their
    // objects apart.
    node.Check(layers.enemy != layers.shield && layers.enemy != layers.deadEnemy && layers.shield != layers.deadEnemy,
               "the three layers must differ");
    return layers;
}

CombatAssets::Effect ReadEffect(const JsonNode& node, const CombatAssets::SpriteCheck& isSprite) {
    node.RequireKnownMembers({"id", "sprite", "lifetime", "scale"});
    // The braces fill the Effect by position, so these values must stay in the order of its
    // fields.
    return {node["id"].AsNonEmptyString(), Sprite(node["sprite"], isSprite), node["lifetime"].AsFloat(0.01f, 60.0f),
            node["scale"].AsFloat(0.01f, 100.0f)};
}

CombatAssets::Explosion ReadExplosion(const JsonNode& node, const CombatAssets::SpriteCheck& isSprite) {
    node.RequireKnownMembers({"id", "sprite", "radius", "damage", "lifetime"});
    // Filled by position as well. Damage may be 0 and has no upper limit here, unlike the radius
    // and the lifetime.
    return {node["id"].AsNonEmptyString(), Sprite(node["sprite"], isSprite),
            node["radius"].AsFloat(0.01f, kMaxDistance), node["damage"].AsFloat(0.0f),
            node["lifetime"].AsFloat(0.01f, 60.0f)};
}

std::shared_ptr<BundleRewardSO> ReadBundleReward(const JsonNode& node) {
    node.RequireKnownMembers(
        {"id", "minCoinBonus", "maxCoinBonus", "minSkillBonus", "maxSkillBonus", "numberSkillBonus"});
    auto reward = std::make_shared<BundleRewardSO>();
    reward->id = node["id"].AsNonEmptyString();
    CheckRange(node, "minCoinBonus", "maxCoinBonus", reward->minCoinBonus, reward->maxCoinBonus);
    CheckRange(node, "minSkillBonus", "maxSkillBonus", reward->minSkillBonus, reward->maxSkillBonus);
    // No upper limit is set here, because BundleReward::GetReward cuts the number down to the
    // count of skill types.
    reward->numberSkillBonus = node["numberSkillBonus"].AsInt(0);
    return reward;
}

// Needs the assets read so far, because a chest looks up its reward among them.
CombatAssets::Collectable ReadCollectable(const JsonNode& node, const CombatAssets& assets,
                                          const CombatAssets::SpriteCheck& isSprite) {
    node.RequireKnownMembers({"id", "kind", "sprite", "minBonus", "maxBonus", "bundleReward"});
    CombatAssets::Collectable collectable;
    collectable.id = node["id"].AsNonEmptyString();
    const std::string kind = node["kind"].AsString();
    if (kind == "coin")
        collectable.kind = CombatAssets::CollectableKind::Coin;
    else if (kind == "chest")
        collectable.kind = CombatAssets::CollectableKind::Chest;
    else if (kind == "skill")
        collectable.kind = CombatAssets::CollectableKind::Skill;
    else
        node["kind"].Fail("must be \"coin\", \"chest\" or \"skill\"");
    collectable.sprite = Sprite(node["sprite"], isSprite);
    collectable.stat = std::make_shared<CollectableSO>();
    // The stat has no id of its own in the file and takes the collectable's.
    collectable.stat->id = collectable.id;
    // Chests need a valid range too: the base Init draws from it, although a chest passes on only
    // the multiplier.
    CheckRange(node, "minBonus", "maxBonus", collectable.stat->minBonus, collectable.stat->maxBonus);
    if (collectable.kind == CombatAssets::CollectableKind::Chest) {
        const std::string reward = node["bundleReward"].AsNonEmptyString();
        const auto found = assets.bundleRewards.find(reward);
        // Check must not return when its condition is false, because the next line reads through
        // found.
        node["bundleReward"].Check(found != assets.bundleRewards.end(), "no bundle reward \"" + reward + "\"");
        collectable.bundleReward = found->second;
    } else {
        // A reward on a coin or a skill is refused instead of ignored, so a wrong kind shows up at
        // load.
        node.Check(!node.Has("bundleReward"), "only chests hold a bundle reward");
    }
    return collectable;
}

std::shared_ptr<CollectableGroupSO> ReadDropTable(const JsonNode& node, const CombatAssets::PoolKeyCheck& isPoolKey) {
    node.RequireKnownMembers({"id", "collectableItems"});
    auto table = std::make_shared<CollectableGroupSO>();
    table->id = node["id"].AsNonEmptyString();
    const JsonNode items = node["collectableItems"];
    // CollectableManager drops nothing for an empty table, so one is refused here.
    items.Check(items.Size() > 0, "must list at least one collectable");
    for (const JsonNode& item : items.Items()) {
        item.RequireKnownMembers({"poolKey", "spawnRate"});
        CollectableItem entry;
        entry.poolKey = PoolKey(item["poolKey"], isPoolKey);
        // Rates are relative and need not add up to 1: rates 1 and 3 give shares of a quarter and
        // three quarters. A rate of 0 is allowed and gives the entry an empty range in PickIndex.
        entry.spawnRate = item["spawnRate"].AsFloat(0.0f, 1e6f);
        table->collectableItems.push_back(std::move(entry));
    }
    return table;
}

CombatAssets::Enemy ReadEnemy(const JsonNode& node, const CombatAssets& assets,
                              const CombatAssets::PoolKeyCheck& isPoolKey, const CombatAssets::EnemyCheck& isEnemy) {
    node.RequireKnownMembers({"id", "weapon", "searchRadius", "explosionVfxPool", "probeDistance", "probeOffset",
                              "hpBarOffset", "hpBarScale", "spawnOffset", "colliderSize", "dropTable"});
    CombatAssets::Enemy enemy;
    enemy.id = node["id"].AsNonEmptyString();
    // The id links this entry to an enemy stat, so when the check is supplied a stat of the same
    // name has to exist.
    if (isEnemy) node["id"].Check(isEnemy(enemy.id), "no enemy stat \"" + enemy.id + "\"");
    const std::string weapon = node["weapon"].AsString();
    if (weapon == "melee")
        enemy.weapon = CombatAssets::WeaponKind::Melee;
    else if (weapon == "bomb")
        enemy.weapon = CombatAssets::WeaponKind::Bomb;
    else
        node["weapon"].Fail("must be \"melee\" or \"bomb\"");
    enemy.searchRadius = node["searchRadius"].AsFloat(0.0f, kMaxDistance);
    if (enemy.weapon == CombatAssets::WeaponKind::Bomb) {
        // The pool is required for a bomb and forbidden for a melee enemy, so changing the weapon
        // in the file means adding or removing this member too.
        node.Check(node.Has("explosionVfxPool"), "a bomb needs an explosionVfxPool");
        enemy.explosionVfxPool = PoolKey(node["explosionVfxPool"], isPoolKey);
    } else {
        node.Check(!node.Has("explosionVfxPool"), "only bombs have an explosionVfxPool");
    }
    // Unlike searchRadius, which may be 0, the probe must have a positive length.
    enemy.probeDistance = node["probeDistance"].AsFloat(0.01f, kMaxDistance);
    enemy.probeOffset = ReadVector3(node["probeOffset"]);
    enemy.hpBarOffset = ReadVector3(node["hpBarOffset"]);
    enemy.hpBarScale = ReadVector3(node["hpBarScale"]);
    enemy.spawnOffset = ReadVector3(node["spawnOffset"]);
    enemy.colliderSize = ReadSize(node["colliderSize"]);
    const std::string table = node["dropTable"].AsNonEmptyString();
    const auto found = assets.dropTables.find(table);
    node["dropTable"].Check(found != assets.dropTables.end(), "no drop table \"" + table + "\"");
    // Enemies that name the same table share one object, so a change made through one of them
    // would reach the others.
    enemy.dropTable = found->second;
    return enemy;
}

// Works for records that have an id member. It must be called before the new record is added to
// the list, or the record would clash with itself.
template <typename T>
void CheckUniqueId(const JsonNode& node, const std::vector<T>& list, const std::string& id) {
    const bool taken = std::any_of(list.begin(), list.end(), [&](const T& item) { return item.id == id; });
    node["id"].Check(!taken, "id \"" + id + "\" is used twice");
}

}  // namespace

CombatAssets CombatAssets::Load(const std::filesystem::path& file, const References& references) {
    const PoolKeyCheck& isPoolKey = references.isPoolKey;
    engine::JsonFileReader reader(file);
    const JsonNode root = reader.Root();
    // A misspelt section name is refused here, before any section is read.
    root.RequireKnownMembers({"physicsLayers", "effects", "explosions", "bundleRewards", "collectables", "dropTables",
                              "healthBar", "damageText", "enemyEffects", "shield", "enemies"});
    CombatAssets assets;
    assets.layers = ReadLayers(root["physicsLayers"]);
    for (const JsonNode& node : root["effects"].Items()) {
        Effect effect = ReadEffect(node, references.isSprite);
        // Ids have to be unique only within their own list; an effect and an explosion may share
        // one.
        CheckUniqueId(node, assets.effects, effect.id);
        assets.effects.push_back(std::move(effect));
    }
    for (const JsonNode& node : root["explosions"].Items()) {
        Explosion explosion = ReadExplosion(node, references.isSprite);
        CheckUniqueId(node, assets.explosions, explosion.id);
        assets.explosions.push_back(std::move(explosion));
    }
    for (const JsonNode& node : root["bundleRewards"].Items()) {
        auto reward = ReadBundleReward(node);
        // Tested before the assignment, which would otherwise silently replace the earlier reward.
        node["id"].Check(!assets.bundleRewards.contains(reward->id), "id \"" + reward->id + "\" is used twice");
        assets.bundleRewards[reward->id] = reward;
    }
    for (const JsonNode& node : root["collectables"].Items()) {
        // Looks into assets.bundleRewards, so this loop has to stay below the one that fills it.
        Collectable collectable = ReadCollectable(node, assets, references.isSprite);
        CheckUniqueId(node, assets.collectables, collectable.id);
        assets.collectables.push_back(std::move(collectable));
    }
    for (const JsonNode& node : root["dropTables"].Items()) {
        // Entries name pools, not collectable ids, so they are tested with the pool check and not
        // against the collectables read above.
        auto table = ReadDropTable(node, isPoolKey);
        node["id"].Check(!assets.dropTables.contains(table->id), "id \"" + table->id + "\" is used twice");
        assets.dropTables[table->id] = table;
    }
    const JsonNode bar = root["healthBar"];
    bar.RequireKnownMembers({"id", "width"});
    // The bar's id goes through PoolKey, so it has to be a known pool key and not merely a
    // non-empty name.
    assets.healthBar = {PoolKey(bar["id"], isPoolKey), bar["width"].AsFloat(0.01f, kMaxDistance)};
    const JsonNode text = root["damageText"];
    text.RequireKnownMembers({"id", "riseSpeed", "lifetime", "size"});
    // A rise speed of 0 is accepted and leaves the text in place, while the lifetime and the size
    // must be positive.
    assets.damageText = {PoolKey(text["id"], isPoolKey), text["riseSpeed"].AsFloat(0.0f, kMaxDistance),
                         text["lifetime"].AsFloat(0.01f, 60.0f), text["size"].AsFloat(0.01f, kMaxDistance)};
    const JsonNode effects = root["enemyEffects"];
    effects.RequireKnownMembers({"appear", "death"});
    assets.enemyEffects = {PoolKey(effects["appear"], isPoolKey), PoolKey(effects["death"], isPoolKey)};
    const JsonNode shield = root["shield"];
    shield.RequireKnownMembers({"hitVfx", "colliderSize", "battleWallSize"});
    assets.shield = {PoolKey(shield["hitVfx"], isPoolKey), ReadSize(shield["colliderSize"]),
                     ReadSize(shield["battleWallSize"])};
    for (const JsonNode& node : root["enemies"].Items()) {
        // Resolves the drop table by name, so the drop tables must be complete by now.
        Enemy enemy = ReadEnemy(node, assets, isPoolKey, references.isEnemy);
        CheckUniqueId(node, assets.enemies, enemy.id);
        assets.enemies.push_back(std::move(enemy));
    }
    return assets;
}

const CombatAssets::Enemy* CombatAssets::FindEnemy(std::string_view id) const {
    const auto found = std::find_if(enemies.begin(), enemies.end(), [&](const Enemy& enemy) { return enemy.id == id; });
    // The pointer leads into the enemies list: it holds only while this object lives and the list
    // is not changed. An unknown id gives null, which callers have to test for.
    return found != enemies.end() ? &*found : nullptr;
}

}  // namespace Corvane::Brasswing
