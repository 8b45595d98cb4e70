/*
 * Turns the authored JSON files into catalog records and checks their values on the way. One table
 * pairs each file name with the function that fills its part of CatalogAssets: Files lists the
 * names, LoadFile runs one row and Load runs them all in table order. A typical loader fills a
 * record from its JSON entry, checks the fields, then compares the entry with those before it.
 * Problems are reported on the JSON node concerned. Pictures, pool keys and wave templates are
 * tested by checks the caller passes in.
 */
#include "data/CatalogLoader.h"

#include "engine/core/EnumNames.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/storage/JsonNode.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvane::Brasswing {

namespace {

using engine::JsonNode;

// Upper bound of every authored price and step, and of every price the upgrades lead to,
// far below the point where the prices a long game accumulates could overflow.
constexpr int kMaxPrice = 100'000'000;
// Also bounds the loop in PriceAtMaxLevel, which runs once per level.
constexpr int kMaxLevelLimit = 1000;

// Shortest text that reads back as the same number: 1, 1.5, 0.1.
template <typename T>
std::string NumberText(T value) {
    return fmt::format("{}", value);
}

// Optional members that the file leaves out keep their (valid) defaults, so a failed check
// always has the member in the file to point at.
void Check(const JsonNode& entry, std::string_view member, bool condition, const std::string& problem) {
    if (condition) return;
    // Relies on Fail not returning; otherwise a member that is present would be reported a second
    // time on the entry below.
    if (entry.Has(member)) entry[member].Fail(problem);
    entry.Fail(std::string(member) + ": " + problem);
}

// Each check words its problem only when it fails: the loader runs thousands of them a start.
template <typename T>
void AtLeast(const JsonNode& entry, std::string_view member, T value, T min) {
    // Tests for the passing case, here and in Above and Between, so a NaN is refused too. Value
    // and bound share one deduced type: a float field needs 0.0f as its bound, an int field 0, and
    // mixing them does not compile.
    if (value >= min) return;
    Check(entry, member, false, "must be at least " + NumberText(min) + ", got " + NumberText(value));
}

template <typename T>
void Above(const JsonNode& entry, std::string_view member, T value, T min) {
    // The bound itself is refused, which suits values that must not be zero.
    if (value > min) return;
    Check(entry, member, false, "must be above " + NumberText(min) + ", got " + NumberText(value));
}

template <typename T>
void Between(const JsonNode& entry, std::string_view member, T value, T min, T max) {
    // Both ends are allowed: in the range 0 to 1, a rate of 1 passes and 1.01 does not.
    if (value >= min && value <= max) return;
    Check(entry, member, false,
          "must be between " + NumberText(min) + " and " + NumberText(max) + ", got " + NumberText(value));
}

void NotEmpty(const JsonNode& entry, std::string_view member, const std::string& value) {
    Check(entry, member, !value.empty(), "must not be empty");
}

// Zero is a valid price.
void Price(const JsonNode& entry, std::string_view member, int value) { Between(entry, member, value, 0, kMaxPrice); }

void Level(const JsonNode& entry, std::string_view levelMember, int level, std::string_view maxMember, int maxLevel) {
    // The maximum is checked first because it is the upper bound of the next check. A maximum of
    // -1 is then reported as such, not as a level outside an impossible range. With a maximum of
    // 5, level 5 passes and level 6 fails.
    Between(entry, maxMember, maxLevel, 0, kMaxLevelLimit);
    Between(entry, levelMember, level, 0, maxLevel);
}

// Each upgrade from level firstLevel to lastLevel adds step times that level to the price:
// steps that are sane one by one can still add up past any price.
void PriceAtMaxLevel(const JsonNode& entry, std::string_view stepMember, std::string_view what, int price, int step,
                     int firstLevel, int lastLevel) {
    // A price of 100 with step 50 over levels 1 to 4 adds 50 * 10 and reaches 600. Over levels 0
    // to 3, the way the shield counts, it adds 50 * 6 and reaches 400. When firstLevel is past
    // lastLevel the loop does not run and the price stays as it is.
    std::int64_t levels = 0;
    for (int level = firstLevel; level <= lastLevel; ++level) levels += level;
    // The step is widened before multiplying: a step of 100,000,000 over levels 1 to 1000 gives
    // about 5 * 10^13, far beyond a 32-bit int.
    const std::int64_t reached = price + static_cast<std::int64_t>(step) * levels;
    if (reached <= kMaxPrice) return;
    Check(entry, stepMember, false,
          "reaches " + std::string(what) + " of " + NumberText(reached) +
              " at the maximum level; it must stay at most " + NumberText(kMaxPrice));
}

// Remembers where each name was first used, to report a repeated one with both places.
class UniqueNames {
public:
    explicit UniqueNames(std::string what) : m_what(std::move(what)) {}

    void Add(const JsonNode& entry, std::string_view member, const std::string& name) {
        // emplace leaves an existing entry alone, so found->second is still the path of the first
        // use when the name repeats.
        const auto [found, added] = m_firstUse.emplace(name, entry.Path());
        if (!added) entry[member].Fail("duplicate " + m_what + " \"" + name + "\" (also at " + found->second + ")");
    }

private:
    // The kind of name, as worded in the error message.
    std::string m_what;
    // From each name to the path of the entry that used it first.
    std::map<std::string, std::string> m_firstUse;
};

template <typename E>
std::string EnumChoices() {
    std::string choices;
    for (const auto name : engine::EnumNames<E>::names) {
        // The separator goes before every name but the first, so the list has no trailing comma.
        if (!choices.empty()) choices += ", ";
        choices += name;
    }
    return choices;
}

// Authored files name enumerators ("REDUCE_BUYING_PRICE"); records store their number.
// Returns the entry with the name replaced by its number, ready for the record reader.
template <typename E>
engine::Json WithEnumNumber(const JsonNode& entry, std::string_view member, std::string_view what) {
    // Works on a copy, so the entry keeps the authored text for later messages.
    engine::Json copy = entry.Value();
    // A missing member or one that is not text passes through unchanged and is left to the record
    // reader.
    if (!entry.Has(member) || !entry[member].Value().is_string()) return copy;
    const std::string name = entry[member].AsString();
    E value{};
    if (!engine::EnumFromName(name, value))
        entry[member].Fail("unknown " + std::string(what) + " \"" + name + "\" (expected one of " + EnumChoices<E>() +
                           ")");
    copy[std::string(member)] = static_cast<int>(value);
    return copy;
}

using NameCheck = CatalogReferences::NameCheck;

void CheckPicture(const JsonNode& entry, const std::string& thumb, const NameCheck& pictures) {
    // An unset check accepts any name, so a caller that has no list of sprites can still load the
    // file.
    if (!pictures || pictures(thumb)) return;
    entry["thumb"].Fail("unknown picture \"" + thumb + "\" (no sprite has that name)");
}

void CheckPoolKey(const JsonNode& entry, const std::string& poolKey, const NameCheck& poolKeys) {
    // As with pictures, an unset check accepts any key.
    if (!poolKeys || poolKeys(poolKey)) return;
    entry["poolKey"].Fail("unknown pool key \"" + poolKey + "\" (no pool of pools.json has that id)");
}

// Reads one gun and checks it on its own; rules that span several guns belong to LoadGuns.
std::shared_ptr<GunStatSO> ReadGun(const JsonNode& entry, const CatalogReferences& names) {
    auto gun = std::make_shared<GunStatSO>();
    entry.ReadRecord(*gun, {"minFireRate", "fireRateUpFactor", "damageUpFactor", "critRateUpFactor"});
    NotEmpty(entry, "id", gun->id);
    NotEmpty(entry, "thumb", gun->thumb);
    CheckPicture(entry, gun->thumb, names.isKnownPicture);
    NotEmpty(entry, "poolKey", gun->poolKey);
    Between(entry, "numberOfBullets", gun->numberOfBullets, 1, 100);
    Above(entry, "damage", gun->damage, 0.0f);
    Between(entry, "damageMissRange", gun->damageMissRange, 0.0f, 1.0f);
    // Checked before it serves as the lower bound of fireRate, so a fireRate that passes is above
    // 0 as well. With a minimum of 0.2, a fireRate of 0.1 is refused.
    Above(entry, "minFireRate", gun->minFireRate, 0.0f);
    AtLeast(entry, "fireRate", gun->fireRate, gun->minFireRate);
    Between(entry, "critRate", gun->critRate, 0.0f, 1.0f);
    // Has to come before the two PriceAtMaxLevel calls, whose loops run up to maxLevel.
    Level(entry, "level", gun->level, "maxLevel", gun->maxLevel);
    Price(entry, "buyingPrice", gun->buyingPrice);
    Price(entry, "upgradePrice", gun->upgradePrice);
    AtLeast(entry, "fireRateUp", gun->fireRateUp, 0.0f);
    AtLeast(entry, "dmgUp", gun->dmgUp, 0.0f);
    AtLeast(entry, "critRateUp", gun->critRateUp, 0.0f);
    Price(entry, "buyingPriceUp", gun->buyingPriceUp);
    Price(entry, "upgradePriceUp", gun->upgradePriceUp);
    Above(entry, "fireRateUpFactor", gun->fireRateUpFactor, 0.0f);
    Above(entry, "damageUpFactor", gun->damageUpFactor, 0.0f);
    Above(entry, "critRateUpFactor", gun->critRateUpFactor, 0.0f);
    // The first upgrade adds the step times the new level, hence level + 1. A gun at level 0 of 3
    // with price 100 and step 10 ends at 100 + 10 * (1 + 2 + 3) = 160.
    PriceAtMaxLevel(entry, "upgradePriceUp", "an upgrade price", gun->upgradePrice, gun->upgradePriceUp, gun->level + 1,
                    gun->maxLevel);
    // The buying price is held to the same limit over the same levels.
    PriceAtMaxLevel(entry, "buyingPriceUp", "a buying price", gun->buyingPrice, gun->buyingPriceUp, gun->level + 1,
                    gun->maxLevel);
    return gun;
}

std::shared_ptr<GunShopSO> LoadGuns(const std::filesystem::path& file, const CatalogReferences& names) {
    engine::JsonFileReader reader(file);
    const JsonNode list = reader.Root()["gunStats"];
    list.Check(list.Size() > 0, "must list at least one gun");
    auto shop = std::make_shared<GunShopSO>();
    // Ids and pool keys are tracked apart: an id may equal some gun's pool key, but neither may
    // repeat among its own kind.
    UniqueNames ids("gun id");
    UniqueNames unitPools("pool key");
    for (const JsonNode& entry : list.Items()) {
        // ReadGun refuses empty names first, so two guns without an id are reported as empty, not
        // as duplicates.
        auto gun = ReadGun(entry, names);
        ids.Add(entry, "id", gun->id);
        unitPools.Add(entry, "poolKey", gun->poolKey);
        CheckPoolKey(entry, gun->poolKey, names.isKnownPoolKey);
        shop->gunStats.push_back(std::move(gun));
    }
    return shop;
}

// Picks the skill types whose rate ReadSkill must keep below 1 at the maximum level.
bool IsPriceReduction(PassiveSkillType type) {
    return type == PassiveSkillType::REDUCE_BUYING_PRICE || type == PassiveSkillType::REDUCE_UPGRADE_PRICE;
}

std::shared_ptr<PassiveSkillSO> ReadSkill(const JsonNode& entry, const CatalogReferences& names) {
    auto skill = std::make_shared<PassiveSkillSO>();
    const engine::Json withNumber = WithEnumNumber<PassiveSkillType>(entry, "type", "passive skill type");
    // The node wraps the converted copy but carries the file and path of the original entry, so
    // that problems found while reading the record can still be traced to the authored place.
    JsonNode(withNumber, entry.File(), entry.Path()).ReadRecord(*skill);
    NotEmpty(entry, "id", skill->id);
    NotEmpty(entry, "thumb", skill->thumb);
    CheckPicture(entry, skill->thumb, names.isKnownPicture);
    NotEmpty(entry, "description", skill->description);
    // Limits only the starting rate; what the upgrades add is checked further down, and only for
    // price reductions.
    Between(entry, "bonusRate", skill->bonusRate, 0.0f, 1.0f);
    AtLeast(entry, "bonusRateUp", skill->bonusRateUp, 0.0f);
    Level(entry, "level", skill->level, "maxLevel", skill->maxLevel);
    Price(entry, "upgradePrice", skill->upgradePrice);
    Price(entry, "upgradePriceUp", skill->upgradePriceUp);
    PriceAtMaxLevel(entry, "upgradePriceUp", "an upgrade price", skill->upgradePrice, skill->upgradePriceUp,
                    skill->level + 1, skill->maxLevel);
    if (IsPriceReduction(skill->type)) {
        // A reduction of the whole price would give units and upgrades away.
        const float rateAtMax =
            skill->bonusRate + skill->bonusRateUp * static_cast<float>(skill->maxLevel - skill->level);
        // A rate of 0.25 with a step of 0.125 reaches 0.75 after 4 upgrades and passes; after 6 it
        // reaches 1 and is refused. The step is named as the culprit because the starting rate has
        // its own check.
        if (rateAtMax >= 1.0f)
            Check(entry, "bonusRateUp", false,
                  "reaches a price reduction of " + NumberText(rateAtMax) +
                      " at the maximum level; it must stay below 1");
    }
    return skill;
}

std::shared_ptr<SkillShopSO> LoadSkills(const std::filesystem::path& file, const CatalogReferences& names) {
    engine::JsonFileReader reader(file);
    // No minimum size is asked for here, unlike guns, enemies and levels: a catalog without skills
    // is accepted.
    const JsonNode list = reader.Root()["skillStats"];
    auto shop = std::make_shared<SkillShopSO>();
    UniqueNames ids("skill id");
    // Only the first skill of a type ever gives its bonus; a second one could be bought for nothing.
    UniqueNames types("passive skill type");
    for (const JsonNode& entry : list.Items()) {
        auto skill = ReadSkill(entry, names);
        ids.Add(entry, "id", skill->id);
        // The key comes from the type the record ended up with, not from the text in the file.
        types.Add(entry, "type", std::string(engine::EnumName(skill->type)));
        shop->skillStats.push_back(std::move(skill));
    }
    return shop;
}

std::shared_ptr<ShieldStatSO> LoadShield(const std::filesystem::path& file, const CatalogReferences& names) {
    engine::JsonFileReader reader(file);
    // There is a single shield, so the root of the file is the record itself and no uniqueness
    // check is needed.
    const JsonNode entry = reader.Root();
    auto shield = std::make_shared<ShieldStatSO>();
    entry.ReadRecord(*shield, {"durabilityUpFactor"});
    NotEmpty(entry, "id", shield->id);
    NotEmpty(entry, "thumb", shield->thumb);
    CheckPicture(entry, shield->thumb, names.isKnownPicture);
    Above(entry, "durability", shield->durability, 0.0f);
    Level(entry, "level", shield->level, "maxLevel", shield->maxLevel);
    Price(entry, "repairPrice", shield->repairPrice);
    Price(entry, "upgradePrice", shield->upgradePrice);
    AtLeast(entry, "durabilityUp", shield->durabilityUp, 0.0f);
    Price(entry, "repairPriceUp", shield->repairPriceUp);
    Price(entry, "upgradePriceUp", shield->upgradePriceUp);
    Above(entry, "durabilityUpFactor", shield->durabilityUpFactor, 0.0f);
    // The shield steps by the level it has before each upgrade.
    PriceAtMaxLevel(entry, "upgradePriceUp", "an upgrade price", shield->upgradePrice, shield->upgradePriceUp,
                    shield->level, shield->maxLevel - 1);
    return shield;
}

std::shared_ptr<EnemyStatSO> ReadEnemy(const JsonNode& entry, const CatalogReferences& names) {
    auto enemy = std::make_shared<EnemyStatSO>();
    entry.ReadRecord(*enemy, {"damageMissRange", "attackSpeed", "editorMaxLevel", "editorLevel", "coinBonusMultier",
                              "hpUpFactor", "damageUpFactor", "attackSpeedUpFactor"});
    NotEmpty(entry, "id", enemy->id);
    NotEmpty(entry, "thumb", enemy->thumb);
    CheckPicture(entry, enemy->thumb, names.isKnownPicture);
    Above(entry, "hp", enemy->hp, 0.0f);
    // Zero is allowed here, while hp and the speeds must be above it.
    AtLeast(entry, "damage", enemy->damage, 0.0f);
    Between(entry, "damageMissRange", enemy->damageMissRange, 0.0f, 1.0f);
    Above(entry, "moveSpeed", enemy->moveSpeed, 0.0f);
    Above(entry, "attackSpeed", enemy->attackSpeed, 0.0f);
    Above(entry, "minAttackSpeed", enemy->minAttackSpeed, 0.0f);
    // Both speeds are already known to be positive at this point. An attackSpeed of 1.5 with a
    // minimum of 2 is refused; equal values pass.
    Check(entry, "minAttackSpeed", enemy->minAttackSpeed <= enemy->attackSpeed,
          "must not exceed attackSpeed (" + NumberText(enemy->attackSpeed) + "), got " +
              NumberText(enemy->minAttackSpeed));
    Level(entry, "editorLevel", enemy->editorLevel, "editorMaxLevel", enemy->editorMaxLevel);
    Between(entry, "coinBonusMultier", enemy->coinBonusMultier, 0, 1000);
    AtLeast(entry, "hpUpRate", enemy->hpUpRate, 0.0f);
    AtLeast(entry, "damageUp", enemy->damageUp, 0.0f);
    Above(entry, "hpUpFactor", enemy->hpUpFactor, 0.0f);
    Above(entry, "damageUpFactor", enemy->damageUpFactor, 0.0f);
    Above(entry, "attackSpeedUpFactor", enemy->attackSpeedUpFactor, 0.0f);
    return enemy;
}

std::vector<std::shared_ptr<EnemyStatSO>> LoadEnemies(const std::filesystem::path& file,
                                                      const CatalogReferences& names) {
    engine::JsonFileReader reader(file);
    const JsonNode list = reader.Root()["enemyStats"];
    list.Check(list.Size() > 0, "must list at least one enemy");
    std::vector<std::shared_ptr<EnemyStatSO>> enemies;
    UniqueNames ids("enemy id");
    for (const JsonNode& entry : list.Items()) {
        auto enemy = ReadEnemy(entry, names);
        // Unique ids keep CatalogAssets::FindEnemy unambiguous, since it returns the first match.
        ids.Add(entry, "id", enemy->id);
        enemies.push_back(std::move(enemy));
    }
    return enemies;
}

std::shared_ptr<QuestGroupSO> LoadQuests(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    const JsonNode list = reader.Root()["quests"];
    auto group = std::make_shared<QuestGroupSO>();
    UniqueNames ids("quest id");
    for (const JsonNode& entry : list.Items()) {
        auto quest = std::make_shared<Quest>();
        // The save keeps each quest's progress by its place in the list; the id written next
        // to each quest makes a duplicated, dropped or moved entry an error instead of
        // progress silently handed to another quest.
        const int id = entry["id"].AsInt();
        // Places count from 0, so the third entry must carry id 2. If the entry with id 1 is
        // removed, the one with id 2 moves to place 1 and the check below refuses it.
        const int place = static_cast<int>(group->quests.size());
        // Comes before the place check so that a copied entry is reported as a duplicate, with
        // both places, and not merely as misplaced.
        ids.Add(entry, "id", std::to_string(id));
        Check(entry, "id", id == place,
              "must be " + NumberText(place) + ", the quest's place in the list (saved progress is kept by it), got " +
                  NumberText(id));
        engine::Json withNumber = WithEnumNumber<QuestType>(entry, "type", "quest type");
        // The id is not read as part of the record; SetId assigns it below.
        withNumber.erase("id");
        JsonNode(withNumber, entry.File(), entry.Path()).ReadRecord(*quest);
        // At least 1 is required; the upper bound is simply shared with prices.
        Between(entry, "amountRequired", quest->amountRequired, 1, kMaxPrice);
        Price(entry, "bonus", quest->bonus);
        // The quest is not in the list yet, so the size is still its place and equals the id
        // checked above.
        quest->SetId(static_cast<int>(group->quests.size()));
        group->quests.push_back(std::move(quest));
    }
    return group;
}

void CheckWaveTemplate(const JsonNode& name, const std::string& templateName, const NameCheck& waveTemplates) {
    // An unset check accepts any template name.
    if (!waveTemplates || waveTemplates(templateName)) return;
    name.Fail("unknown wave template \"" + templateName + "\" (no template of the waves folder has that name)");
}

std::shared_ptr<LevelManagerSO> LoadLevels(const std::filesystem::path& file, const NameCheck& waveTemplates) {
    engine::JsonFileReader reader(file);
    const JsonNode list = reader.Root()["waveControllers"];
    list.Check(list.Size() > 0, "must list at least one level");
    auto levels = std::make_shared<LevelManagerSO>();
    // The entries are plain strings without members, so UniqueNames, which reports on a member of
    // the entry, does not fit; the map does the same job directly.
    std::map<std::string, std::string> firstUse;
    for (const JsonNode& name : list.Items()) {
        const std::string templateName = name.AsString();
        name.Check(!templateName.empty(), "must not be empty");
        const auto [found, added] = firstUse.emplace(templateName, name.Path());
        // For a new name found->second is its own path, but then the check passes and the message
        // goes unused.
        name.Check(added, "duplicate wave template \"" + templateName + "\" (also at " + found->second + ")");
        CheckWaveTemplate(name, templateName, waveTemplates);
        // Only the name is kept, in file order; the template itself is not opened here.
        levels->waveControllers.push_back(templateName);
    }
    return levels;
}

}  // namespace

namespace {

// Each catalog file and the part of the catalog it fills, in the order Load reads them.
struct CatalogFile {
    std::string_view name;
    // A plain function pointer is enough because the lambdas in the table capture nothing, and it
    // lets the table be constexpr.
    void (*load)(const std::filesystem::path& file, CatalogAssets& assets, const CatalogReferences& names);
};

// The array takes its size from its rows, and Files, LoadFile and Load all work from it, so a new
// catalog file needs one more row here and no change in those three.
constexpr std::array kCatalogFiles{
    CatalogFile{"economy.json",
                [](const auto& file, auto& assets, const auto&) { assets.gameConfig = GameConfigSO::Load(file); }},
    CatalogFile{"guns.json",
                [](const auto& file, auto& assets, const auto& names) { assets.gunShop = LoadGuns(file, names); }},
    CatalogFile{"skills.json",
                [](const auto& file, auto& assets, const auto& names) { assets.skillShop = LoadSkills(file, names); }},
    CatalogFile{"shield.json",
                [](const auto& file, auto& assets, const auto& names) { assets.shield = LoadShield(file, names); }},
    CatalogFile{"enemies.json",
                [](const auto& file, auto& assets, const auto& names) { assets.enemies = LoadEnemies(file, names); }},
    CatalogFile{"quests.json",
                [](const auto& file, auto& assets, const auto&) { assets.questGroup = LoadQuests(file); }},
    CatalogFile{"levels.json",
                [](const auto& file, auto& assets, const auto& names) {
                    // Levels refer to nothing but wave templates, so only that check is passed on.
                    assets.levelManager = LoadLevels(file, names.isKnownWaveTemplate);
                }},
};

}  // namespace

std::span<const std::string_view> CatalogLoader::Files() {
    // Static, because the returned span points into this array and must stay valid after the call.
    // It is built at compile time from the table, so the two cannot drift apart.
    static constexpr auto kNames = [] {
        std::array<std::string_view, kCatalogFiles.size()> names{};
        for (std::size_t i = 0; i < kCatalogFiles.size(); ++i) names[i] = kCatalogFiles[i].name;
        return names;
    }();
    return kNames;
}

void CatalogLoader::LoadFile(const std::filesystem::path& assetFolder, std::string_view fileName, CatalogAssets& assets,
                             const CatalogReferences& names) {
    for (const CatalogFile& file : kCatalogFiles) {
        // Fills only the part that belongs to this file. The part is assigned after its loader has
        // returned, so an exception while reading leaves assets as they were.
        if (file.name == fileName) return file.load(assetFolder / file.name, assets, names);
    }
    // Reached only when no row has that exact name.
    throw std::invalid_argument("not a catalog file: " + std::string(fileName));
}

CatalogAssets CatalogLoader::Load(const std::filesystem::path& assetFolder, const CatalogReferences& names) {
    CatalogAssets assets;
    // An exception from one file ends the whole load, so the caller never receives a half-filled
    // catalog.
    for (const std::string_view file : Files()) LoadFile(assetFolder, file, assets, names);
    return assets;
}

}  // namespace Corvane::Brasswing
