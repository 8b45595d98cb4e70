/*
 * Turns a folder of JSON files into shared wave objects, checking as it reads so that the first
 * problem throws. Load reads the enemy sets first, because spawners name them by id and receive
 * the same shared set that the map holds. Each template then passes from LoadTemplate through
 * ReadWave to ReadSpawner, and the JsonNode handed down lets a failed check be reported at the
 * member it concerns. The pool key check travels along to both kinds of file. The finished maps
 * serve FindTemplate, FindEnemySet and PoolKeys.
 */
#include "level/Vorn_WaveAssets.h"

#include "engine/storage/JsonFileReader.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <system_error>

namespace Corvane::Vornhold {
namespace {

using engine::JsonNode;
using EnemySets = std::map<std::string, std::shared_ptr<Vorn_EnemySet>, std::less<>>;

// Refuses members the record does not know, so that a misspelt field is not silently
// ignored.
void RequireKnownMembers(const JsonNode& node, std::initializer_list<std::string_view> known) {
    // Has to come first: the loop below compares member names, which only an object has.
    node.Check(node.Value().is_object(), "expected object, got " + std::string(engine::JsonTypeName(node.Value())));
    for (const auto& item : node.Value().items()) {
        const bool isKnown = std::find(known.begin(), known.end(), item.key()) != known.end();
        // Indexes the offending member before failing, so the error is raised on that field and
        // not on the whole record.
        if (!isKnown) node[item.key()].Fail("unknown field");
    }
}

// Throws "missing field" naming the member when it is absent.
void RequireMember(const JsonNode& node, std::string_view member) { (void)node[member]; }

// Callers pass node.Has(...) as the fallback where the mere presence of a timeRange or an enemySet
// should turn the random choice on.
bool OptionalBool(const JsonNode& node, std::string_view member, bool fallback) {
    return node.Has(member) ? node[member].AsBool() : fallback;
}

engine::Vector3 ReadVector3(const JsonNode& node) {
    node.Check(node.Size() == 3, "expected [x, y, z]");
    return {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat()};
}

engine::Vector3 OptionalVector3(const JsonNode& node, std::string_view member) {
    return node.Has(member) ? ReadVector3(node[member]) : engine::Vector3{};
}

void CheckPoolKey(const JsonNode& node, const std::string& key, const Vorn_WaveAssets::PoolKeyCheck& isPoolKey) {
    // An empty key is refused even without a checker. The test of isPoolKey below is needed
    // because calling an empty std::function throws std::bad_function_call.
    node.Check(!key.empty(), "must not be empty");
    if (isPoolKey) node.Check(isPoolKey(key), "unknown pool key \"" + key + "\" (no pool has it)");
}

std::shared_ptr<Vorn_EnemySet> ReadEnemySet(const JsonNode& node, const Vorn_WaveAssets::PoolKeyCheck& isPoolKey) {
    RequireKnownMembers(node, {"id", "enemies", "totalWeight"});
    auto set = std::make_shared<Vorn_EnemySet>();
    const JsonNode enemies = node["enemies"];
    enemies.Check(enemies.Size() > 0, "must list at least one enemy");
    // Summed in 64 bits because the limit is tested only after the loop: three entries of
    // 1000000000 already pass what a 32-bit int holds.
    std::int64_t weights = 0;
    for (const JsonNode& entry : enemies.Items()) {
        RequireKnownMembers(entry, {"enemyPoolKey", "weight"});
        Vorn_EnemyWeighted weighted;
        weighted.enemyPoolKey = entry["enemyPoolKey"].AsString();
        CheckPoolKey(entry["enemyPoolKey"], weighted.enemyPoolKey, isPoolKey);
        weighted.weight = entry["weight"].AsInt(0, Vorn_WaveAssets::kMaxTotalWeight);
        weights += weighted.weight;
        set->enemies.push_back(std::move(weighted));
    }
    // Entries that are fine alone can still fail together: two weights of 600000000 add up to
    // 1200000000 and are refused.
    enemies.Check(weights <= Vorn_WaveAssets::kMaxTotalWeight,
                  "weights add up to " + std::to_string(weights) + ", more than the " +
                      std::to_string(Vorn_WaveAssets::kMaxTotalWeight) + " allowed");
    // An authored total is stored as given; the sum is computed only when the member is absent,
    // once all entries are in place.
    if (node.Has("totalWeight"))
        set->totalWeight = node["totalWeight"].AsInt(0, Vorn_WaveAssets::kMaxTotalWeight);
    else
        set->UpdateTotalWeight();
    return set;
}

EnemySets LoadEnemySets(const std::filesystem::path& file, const Vorn_WaveAssets::PoolKeyCheck& isPoolKey) {
    EnemySets sets;
    std::error_code error;
    // The file is optional. Without it the map stays empty, and a template that names an enemySet
    // then fails in ReadEnemyChoice. The error_code overload reports a failed lookup as false
    // instead of throwing.
    if (!std::filesystem::exists(file, error)) return sets;
    engine::JsonFileReader reader(file);
    const JsonNode root = reader.Root();
    RequireKnownMembers(root, {"enemySets"});
    for (const JsonNode& node : root["enemySets"].Items()) {
        const std::string id = node["id"].AsString();
        node["id"].Check(!id.empty(), "must not be empty");
        // Needed because emplace keeps the first entry and would drop a second one without a word.
        node["id"].Check(!sets.contains(id), "duplicate enemy set \"" + id + "\"");
        sets.emplace(id, ReadEnemySet(node, isPoolKey));
    }
    return sets;
}

// The spawn time: a fixed timeSpawn, or a [min, max] timeRange drawn from at every use.
void ReadSpawnTime(const JsonNode& node, Vorn_Spawner& spawner, bool needed) {
    if (node.Has("timeSpawn")) spawner.timeSpawn = node["timeSpawn"].AsFloat(0.0f);
    if (node.Has("timeRange")) {
        const JsonNode range = node["timeRange"];
        range.Check(range.Size() == 2, "expected [min, max]");
        spawner.timeRange = {range[0].AsFloat(0.0f), range[1].AsFloat(0.0f)};
        range.Check(spawner.timeRange.x <= spawner.timeRange.y, "min must not be above max");
    }
    // An explicit randomTime wins over the default. A timeRange of [0.8, 1.4] alone gives true;
    // adding "randomTime": false makes the fixed timeSpawn the one in use, and a spawner that
    // waits must then have it.
    spawner.randomTime = OptionalBool(node, "randomTime", node.Has("timeRange"));
    if (spawner.randomTime)
        node.Check(node.Has("timeRange"), "randomTime needs a timeRange");
    else if (needed)
        RequireMember(node, "timeSpawn");
}

// Follows the same pattern as ReadSpawnTime. A DELAY passes needed as false and may leave out the
// enemy, but a key or set that it does name is still checked.
void ReadEnemyChoice(const JsonNode& node, Vorn_Spawner& spawner, const EnemySets& sets,
                     const Vorn_WaveAssets::PoolKeyCheck& isPoolKey, bool needed) {
    if (node.Has("enemyPoolKey")) {
        spawner.enemyPoolKey = node["enemyPoolKey"].AsString();
        CheckPoolKey(node["enemyPoolKey"], spawner.enemyPoolKey, isPoolKey);
    }
    if (node.Has("enemySet")) {
        const JsonNode setName = node["enemySet"];
        const auto found = sets.find(setName.AsString());
        setName.Check(found != sets.end(), "unknown enemy set \"" + setName.AsString() + "\" (not in " +
                                               std::string(Vorn_WaveAssets::kEnemySetsFile) + ")");
        spawner.enemySet = found->second;
    }
    spawner.randomEnemy = OptionalBool(node, "randomEnemy", node.Has("enemySet"));
    if (spawner.randomEnemy)
        node.Check(node.Has("enemySet"), "randomEnemy needs an enemySet");
    else if (needed)
        RequireMember(node, "enemyPoolKey");
}

Vorn_Spawner ReadSpawner(const JsonNode& node, const EnemySets& sets, const Vorn_WaveAssets::PoolKeyCheck& isPoolKey) {
    RequireKnownMembers(node, {"type", "enemyPoolKey", "enemySet", "randomEnemy", "totalEnemy", "randomTime",
                               "timeSpawn", "timeRange", "isBoss"});
    Vorn_Spawner spawner;
    const JsonNode type = node["type"];
    // On success this also writes spawner.type, which the lines below depend on.
    type.Check(engine::EnumFromName(type.AsString(), spawner.type),
               "unknown spawner type \"" + type.AsString() + "\" (expected SINGLE, BUNDLE or DELAY)");
    // SINGLE releases without waiting, DELAY waits without releasing, and BUNDLE does both, so
    // only BUNDLE needs an enemy as well as a time.
    const bool releases = spawner.type != Vorn_SpawnerType::DELAY;
    const bool waits = spawner.type != Vorn_SpawnerType::SINGLE;
    if (spawner.type == Vorn_SpawnerType::BUNDLE)
        spawner.totalEnemy = node["totalEnemy"].AsInt(0, Vorn_WaveAssets::kMaxWaveEnemies);
    ReadEnemyChoice(node, spawner, sets, isPoolKey, releases);
    ReadSpawnTime(node, spawner, waits);
    spawner.isBoss = OptionalBool(node, "isBoss", false);
    return spawner;
}

std::shared_ptr<Vorn_Wave> ReadWave(const JsonNode& node, const EnemySets& sets,
                                    const Vorn_WaveAssets::PoolKeyCheck& isPoolKey) {
    RequireKnownMembers(node, {"spawners"});
    auto wave = std::make_shared<Vorn_Wave>();
    for (const JsonNode& spawner : node["spawners"].Items())
        wave->spawners.push_back(ReadSpawner(spawner, sets, isPoolKey));
    // Fills totalEnemy for the two checks below with the same count the running wave uses. A
    // BUNDLE of 5, a DELAY and a SINGLE give 6, while a wave of DELAYs alone gives 0 and is
    // refused. Two bundles of 600000 each pass ReadSpawner but fail here together.
    wave->ResetCounters();
    node.Check(wave->totalEnemy > 0, "releases no enemy");
    node.Check(wave->totalEnemy <= Vorn_WaveAssets::kMaxWaveEnemies,
               "releases more than " + std::to_string(Vorn_WaveAssets::kMaxWaveEnemies) + " enemies");
    return wave;
}

std::shared_ptr<Vorn_WaveControllerTemplate> LoadTemplate(const std::filesystem::path& file, const EnemySets& sets,
                                                          const Vorn_WaveAssets::PoolKeyCheck& isPoolKey) {
    engine::JsonFileReader reader(file);
    const JsonNode root = reader.Root();
    RequireKnownMembers(root, {"waves", "spawnPosition", "spawnAtTransform", "randomSpawnPos"});
    auto controller = std::make_shared<Vorn_WaveControllerTemplate>();
    controller->name = file.stem().string();
    controller->spawnPosition = OptionalVector3(root, "spawnPosition");
    controller->spawnAtTransform = OptionalBool(root, "spawnAtTransform", true);
    controller->randomSpawnPos = OptionalVector3(root, "randomSpawnPos");
    const JsonNode waves = root["waves"];
    waves.Check(waves.Size() > 0, "must list at least one wave");
    for (const JsonNode& wave : waves.Items()) controller->waves.push_back(ReadWave(wave, sets, isPoolKey));
    return controller;
}

std::vector<std::filesystem::path> TemplateFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& path = entry.path();
        if (entry.is_regular_file() && path.extension() == ".json" &&
            path.filename() != Vorn_WaveAssets::kEnemySetsFile)
            files.push_back(path);
    }
    // Directory iteration has no specified order; sorting makes a folder with several broken files
    // report the same one each time.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

Vorn_WaveAssets::PoolKeyCheck Vorn_WaveAssets::KnownTo(std::vector<std::shared_ptr<Vessik::ObjectPooler>> poolers) {
    // The closure owns the list, so the poolers live as long as the check does. Null poolers are
    // skipped, and an empty list refuses every key.
    return [poolers = std::move(poolers)](std::string_view poolKey) {
        return std::any_of(poolers.begin(), poolers.end(), [poolKey](const auto& pooler) {
            return pooler && pooler->target == Vessik::PoolerTarget::NONE && pooler->IsPoolerExist(poolKey);
        });
    };
}

Vorn_WaveAssets Vorn_WaveAssets::Load(const std::filesystem::path& folder, const PoolKeyCheck& isPoolKey) {
    std::error_code error;
    // Also true when the query itself fails. The JSON path is empty because no document has been
    // opened yet.
    if (!std::filesystem::is_directory(folder, error))
        throw engine::AssetError(folder.string(), "", "wave folder not found");
    Vorn_WaveAssets assets;
    assets.m_enemySets = LoadEnemySets(folder / kEnemySetsFile, isPoolKey);
    for (const auto& file : TemplateFiles(folder)) {
        auto controller = LoadTemplate(file, assets.m_enemySets, isPoolKey);
        assets.m_templates.emplace(controller->name, std::move(controller));
    }
    return assets;
}

// The maps compare with std::less<>, so a string_view is looked up without building a std::string.
std::shared_ptr<const Vorn_WaveControllerTemplate> Vorn_WaveAssets::FindTemplate(std::string_view name) const {
    const auto found = m_templates.find(name);
    return found == m_templates.end() ? nullptr : found->second;
}

std::shared_ptr<Vorn_EnemySet> Vorn_WaveAssets::FindEnemySet(std::string_view id) const {
    const auto found = m_enemySets.find(id);
    return found == m_enemySets.end() ? nullptr : found->second;
}

std::vector<std::string> Vorn_WaveAssets::PoolKeys() const {
    std::set<std::string> keys;
    for (const auto& [id, set] : m_enemySets) {
        for (const Vorn_EnemyWeighted& entry : set->enemies) keys.insert(entry.enemyPoolKey);
    }
    for (const auto& [name, controller] : m_templates) {
        for (const auto& wave : controller->waves) {
            for (const Vorn_Spawner& spawner : wave->spawners) {
                // A spawner that picks from a set may have no key of its own; the keys of its set
                // were gathered in the first loop.
                if (!spawner.enemyPoolKey.empty()) keys.insert(spawner.enemyPoolKey);
            }
        }
    }
    return {keys.begin(), keys.end()};
}

}  // namespace Corvane::Vornhold
