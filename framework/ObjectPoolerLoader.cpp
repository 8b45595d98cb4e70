/*
 * Turns the JSON list of pooler assets into ObjectPooler objects and stops at the first problem.
 * Each entry is read into plain records, then copied into the runtime types while its values are
 * checked. Categories come before pools, because a pool's category is looked up among the ids
 * collected from them. Load itself compares the entries with one another, so that no target is
 * used twice. Problems are raised on the JSON node at fault, which lets the error name the field.
 */
#include "framework/ObjectPoolerLoader.h"

#include "engine/core/EnumNames.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/storage/JsonNode.h"
#include "engine/storage/JsonRecord.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>

namespace Corvane::Vessik {

namespace {

using engine::JsonNode;

// More copies than any level could use; a larger number is a typing error.
constexpr int kMaxStartingQuantity = 10'000;

// The member names are also the field names in the file, so renaming one changes the format.
struct CategoryRecord {
    std::string name;
    std::string id;
    ENGINE_JSON_RECORD(name, id)
};

struct PoolRecord {
    std::string poolName;
    std::string id;
    std::string templateObject;
    // Stays 10 when the file leaves the field out.
    int startingQuantity = 10;
    std::string category;
    ENGINE_JSON_RECORD(poolName, id, templateObject, startingQuantity, category)
};

struct PoolerRecord {
    std::string id;
    // Kept as text so that ReadTarget can quote an unknown name in its error.
    std::string target;
    std::vector<CategoryRecord> categories;
    std::vector<PoolRecord> pools;
    ENGINE_JSON_RECORD(id, target, categories, pools)
};

// Gives "NONE, PLAYER, AI, AISPAWN, VFX, COLLECTABLE, OTHER", built from the enum's name table so
// that the message follows the enum.
std::string TargetChoices() {
    std::string choices;
    for (const auto name : engine::EnumNames<PoolerTarget>::names) {
        if (!choices.empty()) choices += ", ";
        choices += name;
    }
    return choices;
}

PoolerTarget ReadTarget(const JsonNode& field, const std::string& name) {
    PoolerTarget target = PoolerTarget::NONE;
    // Fail throws, so an unknown name does not slip through as the NONE set above.
    if (!engine::EnumFromName(name, target))
        field.Fail(fmt::format("unknown target \"{}\" (expected one of {})", name, TargetChoices()));
    return target;
}

std::vector<PoolerCategory> ReadCategories(const JsonNode& entry, const std::vector<CategoryRecord>& records) {
    std::vector<PoolerCategory> categories;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records and JSON items share their index, so the node belongs to the record being
        // checked. When "categories" is left out there are no records and the loop does not run.
        const JsonNode node = entry["categories"][i];
        if (records[i].id.empty()) node["id"].Fail("must not be empty");
        // insert reports false for an id already in the set, so the second of two "units" entries
        // is the one that fails.
        if (!ids.insert(records[i].id).second) node["id"].Fail("duplicate category id \"" + records[i].id + "\"");
        categories.push_back(PoolerCategory{records[i].name, records[i].id});
    }
    return categories;
}

Pool ReadPool(const JsonNode& node, const PoolRecord& record, const std::set<std::string>& categoryIds) {
    if (record.id.empty()) node["id"].Fail("must not be empty");
    if (record.templateObject.empty()) node["templateObject"].Fail("must not be empty");
    // Both ends are allowed: 0 and 10000 pass, -1 and 10001 fail. With 0 the pool starts empty and
    // its copies are made on demand.
    if (record.startingQuantity < 0 || record.startingQuantity > kMaxStartingQuantity)
        node["startingQuantity"].Fail(
            fmt::format("must be between 0 and {}, got {}", kMaxStartingQuantity, record.startingQuantity));
    // An empty category means the pool belongs to none, so it is not looked up.
    if (!record.category.empty() && categoryIds.count(record.category) == 0)
        node["category"].Fail("unknown category \"" + record.category + "\"");
    Pool pool;
    pool.poolName = record.poolName;
    pool.id = record.id;
    pool.templateObject = record.templateObject;
    pool.startingQuantity = record.startingQuantity;
    pool.category = record.category;
    return pool;
}

std::shared_ptr<ObjectPooler> ReadPooler(const JsonNode& entry) {
    PoolerRecord record;
    // The names listed are the fields that may be missing, including those of the nested pool and
    // category records; the others are required.
    entry.ReadRecord(record, {"categories", "poolName", "startingQuantity", "category"});
    auto pooler = std::make_shared<ObjectPooler>();
    pooler->id = record.id;
    pooler->target = ReadTarget(entry["target"], record.target);
    pooler->categories = ReadCategories(entry, record.categories);
    std::set<std::string> categoryIds;
    for (const PoolerCategory& category : pooler->categories) categoryIds.insert(category.id);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < record.pools.size(); ++i) {
        const JsonNode node = entry["pools"][i];
        Pool pool = ReadPool(node, record.pools[i], categoryIds);
        // Lookups by key stop at the first match, so a second pool with the same key could not be
        // reached. The set is local to this call, so two assets may use the same key.
        if (!keys.insert(pool.id).second) node["id"].Fail("duplicate pool key \"" + pool.id + "\"");
        pooler->pools.push_back(std::move(pool));
    }
    return pooler;
}

}  // namespace

std::vector<std::shared_ptr<ObjectPooler>> ObjectPoolerLoader::Load(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    const JsonNode list = reader.Root()["objectPoolers"];
    std::vector<std::shared_ptr<ObjectPooler>> poolers;
    std::map<PoolerTarget, std::string> targetUsers;
    for (const JsonNode& entry : list.Items()) {
        auto pooler = ReadPooler(entry);
        // When the target is taken, emplace leaves the map as it was and first refers to the
        // earlier entry, whose path goes into the message. PoolersManager finds its lists by
        // target, so two assets with one target would share the first list.
        const auto [first, added] = targetUsers.emplace(pooler->target, entry.Path());
        if (!added)
            entry["target"].Fail(fmt::format("target {} is already used by {}; each asset needs a target of its own",
                                             engine::EnumName(pooler->target), first->second));
        poolers.push_back(std::move(pooler));
    }
    return poolers;
}

}  // namespace Corvane::Vessik
