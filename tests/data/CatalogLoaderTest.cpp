/*
 * Checks the catalog loader from two sides: the project's own assets must load and form a playable
 * progression, and damaged assets must fail with a message that names the file, the JSON path and
 * the problem. The first tests load the project folder directly and compare numbers across guns,
 * enemies and the shield. The others work on a temp copy that SetUp() creates: a test damages a
 * file through Edit() or WriteText(), then compares the text from LoadError(). SetUp() also serves
 * as a reset in the middle of a test, which lets one test go through many broken files.
 */
#include "data/CatalogLoader.h"

#include "data/StatFormula.h"
#include "framework/ObjectPoolerLoader.h"

#include "engine/storage/AssetError.h"
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include <unistd.h>

namespace Corvane::Brasswing {
namespace {

namespace fs = std::filesystem;

// The environment variable wins; without it the folder is looked up relative to the working
// directory, so the tests must then be started from the directory that holds assets.
fs::path ProjectAssets() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return folder ? fs::path(folder) : fs::path("assets");
}

// Lower bounds are used where the catalog may grow, such as guns and levels. Exact counts are used
// where the data must cover an enum: five skill types and eight quest types.
TEST(CatalogLoaderTest, ProjectCatalogIsCompleteAndValid) {
    const CatalogAssets assets = CatalogLoader::Load(ProjectAssets());

    EXPECT_GT(assets.gameConfig->startingCoin, 0);
    EXPECT_GE(assets.gunShop->gunStats.size(), 12u);
    EXPECT_EQ(assets.shield->level, 0);
    EXPECT_GE(assets.enemies.size(), 6u);
    EXPECT_GE(assets.levelManager->waveControllers.size(), 20u);

    std::set<PassiveSkillType> skillTypes;
    // A set drops repeated types, so five entries prove that five different types are present.
    for (const auto& skill : assets.skillShop->skillStats) skillTypes.insert(skill->type);
    EXPECT_EQ(skillTypes.size(), 5u) << "one passive skill per type";

    std::map<QuestType, int> tiers;
    for (std::size_t i = 0; i < assets.questGroup->quests.size(); ++i) {
        // A quest's Id() must equal its position in the list, because the position is also used as
        // an index for quests.
        EXPECT_EQ(assets.questGroup->quests[i]->Id(), static_cast<int>(i));
        ++tiers[assets.questGroup->quests[i]->type];
    }
    EXPECT_EQ(tiers.size(), 8u) << "every quest type has a quest";
    EXPECT_GE(tiers[QuestType::EnemyKill], 2);
}

// Compares each gun with the one before it in the list, so the order of gunStats is part of what
// is tested.
TEST(CatalogLoaderTest, MergingIsWorthItAlongTheWholeCatalog) {
    const CatalogAssets assets = CatalogLoader::Load(ProjectAssets());
    const auto& guns = assets.gunShop->gunStats;
    for (std::size_t i = 1; i < guns.size(); ++i) {
        // Damage per unit of time: fireRate divides, so a larger value means slower fire. For
        // example 10 damage, 2 bullets and a fireRate of 0.5 give 40, and the next gun must then
        // exceed 60.
        const float burst = guns[i]->damage * static_cast<float>(guns[i]->numberOfBullets) / guns[i]->fireRate;
        const float previous =
            guns[i - 1]->damage * static_cast<float>(guns[i - 1]->numberOfBullets) / guns[i - 1]->fireRate;
        // Merging uses up two guns to make one, so a gain of more than half again is asked for
        // here, not just any gain. The buying price has to rise along the list too.
        EXPECT_GT(burst, 1.5f * previous) << "gun " << i << " must clearly beat the one merged into it";
        EXPECT_GT(guns[i]->buyingPrice, guns[i - 1]->buyingPrice);
    }
}

// The shape of the difficulty curve: the first level falls to the four starting units, the
// last one breaks an unupgraded shield in a few hits but not an upgraded one.
TEST(CatalogLoaderTest, LaterLevelsNeedUpgrades) {
    const CatalogAssets assets = CatalogLoader::Load(ProjectAssets());
    const EnemyStatSO& grunt = *assets.FindEnemy("enemy_grunt");
    // Levels are counted from 0, so the last one is the number of wave controllers minus 1.
    const int lastLevel = static_cast<int>(assets.levelManager->waveControllers.size()) - 1;
    // Damage of a grunt at a level: the base value plus the growth that LevelSum() adds up to that
    // level.
    auto damageAt = [&](int level) {
        return grunt.damage + StatFormula::LevelSum(grunt.damageUp, grunt.damageUpFactor, level);
    };

    const GunStatSO& firstGun = *assets.gunShop->gunStats[0];
    // The factor 4 stands for the four starting units, each firing the first gun. Dividing a
    // grunt's hp by this sum gives the seconds they need when every bullet hits.
    const float startingBurst =
        4.0f * firstGun.damage * static_cast<float>(firstGun.numberOfBullets) / firstGun.fireRate;
    EXPECT_LT(grunt.hp / startingBurst, 3.0f) << "seconds the four starting units need for a first-level grunt";
    EXPECT_GT(assets.shield->durability / damageAt(0), 30.0f) << "first-level grunt hits a new shield holds";

    // A copy is upgraded so that assets.shield keeps its unupgraded durability; both are compared
    // with the same last-level damage below.
    ShieldStatSO upgraded = *assets.shield;
    upgraded.UpgradeToMax(nullptr);
    EXPECT_LT(assets.shield->durability / damageAt(lastLevel), 5.0f) << "last-level hits a new shield holds";
    EXPECT_GT(upgraded.durability / damageAt(lastLevel), 20.0f) << "last-level hits an upgraded shield holds";
}

// Each case copies the project's assets into a temp folder, breaks one file and checks the
// loader's message: file, JSON path and problem.
class BrokenAssetsTest : public testing::Test {
protected:
    // Starts from an empty folder each time, so a second call undoes whatever a test has damaged.
    // The process id and the test name keep parallel runs apart. Only regular files of the top
    // folder are copied, which leaves out the waves subfolder; the names of its templates are read
    // from the project instead.
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("brasswing-catalog-" + std::to_string(::getpid()) + "-" +
                                                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const auto& file : fs::directory_iterator(ProjectAssets()))
            if (file.is_regular_file()) fs::copy_file(file.path(), m_folder / file.path().filename());
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Changes one file through its parsed form, so the result stays valid JSON and only its
    // content is wrong. Parsing is finished before the output stream opens the same file, since
    // opening it for writing empties it.
    void Edit(const std::string& file, const std::function<void(engine::Json&)>& change) {
        std::ifstream in(m_folder / file);
        engine::Json json = engine::Json::parse(in);
        change(json);
        std::ofstream(m_folder / file) << json.dump(2);
    }

    // Replaces the whole file with raw text, for content that Edit() cannot produce because it is
    // not valid JSON.
    void WriteText(const std::string& file, const std::string& text) { std::ofstream(m_folder / file) << text; }

    // What the game has loaded before the catalog: the copied folder's pools, and the wave
    // templates named in waveTemplates.
    CatalogReferences References() const {
        CatalogReferences references;
        const auto poolers = Vessik::ObjectPoolerLoader::Load(m_folder / "pools.json");
        // The lambda holds its own copy of the loaded poolers, so it stays usable after this
        // method returns and does not go back to the file.
        references.isKnownPoolKey = [poolers](std::string_view key) {
            for (const auto& pooler : poolers)
                if (pooler->IsPoolerExist(key)) return true;
            return false;
        };
        // Copies the set as it is now. A test has to change waveTemplates before the references
        // are built, as later changes do not reach this lambda.
        references.isKnownWaveTemplate = [names = waveTemplates](std::string_view name) {
            return names.count(std::string(name)) > 0;
        };
        return references;
    }

    // The loader's message without the folder, or "loaded" when nothing was wrong.
    std::string LoadError() {
        // References() is called inside the try block, so an AssetError thrown while reading the
        // pools is turned into text as well. Exceptions of other types pass through and fail the
        // test.
        try {
            CatalogLoader::Load(m_folder, References());
        } catch (const engine::AssetError& error) {
            std::string message = error.what();
            // Joining with an empty name ends the path with a separator, so removing the prefix
            // leaves "guns.json: ..." without a leading slash. The rfind() call with position 0
            // tests whether the message starts with the prefix.
            const std::string prefix = (m_folder / "").string();
            if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
            return message;
        }
        return "loaded";
    }

    fs::path m_folder;
    // Filled anew for each test, as every test gets its own fixture object, so an erased name is
    // back in the next one.
    std::set<std::string> waveTemplates = ProjectWaveTemplates();

private:
    // Uses the file name without .json as the template name, so waves/level_02.json is known as
    // "level_02".
    static std::set<std::string> ProjectWaveTemplates() {
        std::set<std::string> names;
        for (const auto& file : fs::directory_iterator(ProjectAssets() / "waves"))
            if (file.path().extension() == ".json") names.insert(file.path().stem().string());
        return names;
    }
};

// The baseline for the cases below: an untouched copy loads, so an error seen later comes from the
// change a test made.
TEST_F(BrokenAssetsTest, CopyOfTheProjectLoads) { EXPECT_EQ(LoadError(), "loaded"); }

TEST_F(BrokenAssetsTest, MissingFileAndInvalidJson) {
    fs::remove(m_folder / "economy.json");
    EXPECT_EQ(LoadError(), "economy.json: file not found");
    // Brings economy.json back; otherwise that missing file could be reported in place of
    // shield.json.
    SetUp();
    fs::remove(m_folder / "shield.json");
    EXPECT_EQ(LoadError(), "shield.json: file not found");

    WriteText("shield.json", "{\"id\": \"shield\",");
    // Only the start of the message is compared, because the rest is the parser's own wording. The
    // full text is printed on failure.
    EXPECT_EQ(LoadError().rfind("shield.json: invalid JSON at line 1", 0), 0u) << LoadError();
}

// The fuzzers read one catalog file at a time: each must load alone, fill only its own
// part, and a broken file must fail its own read and nobody else's.
TEST_F(BrokenAssetsTest, EachFileReadsOnItsOwn) {
    WriteText("shield.json", "{\"id\": \"shield\",");
    // Iterates over the loader's own list, so a file added there is covered without a change to
    // this loop.
    for (const std::string_view file : CatalogLoader::Files()) {
        CatalogAssets part;
        if (file == "shield.json") {
            EXPECT_THROW(CatalogLoader::LoadFile(m_folder, file, part, References()), engine::AssetError);
            continue;
        }
        CatalogLoader::LoadFile(m_folder, file, part, References());
        // Each comparison gives 0 or 1, so the sum is the number of parts that were filled. A sum
        // of 1 shows that the file filled something and did not touch a second part.
        const int filled = (part.gameConfig != nullptr) + (part.gunShop != nullptr) + (part.skillShop != nullptr) +
                           (part.shield != nullptr) + !part.enemies.empty() + (part.questGroup != nullptr) +
                           (part.levelManager != nullptr);
        EXPECT_EQ(filled, 1) << file;
    }
    CatalogAssets part;
    // A name outside the catalog is a mistake of the caller, not a bad asset, hence the different
    // exception type.
    EXPECT_THROW(CatalogLoader::LoadFile(m_folder, "pools.json", part), std::invalid_argument);
}

// Each of these once ended the process at start (an uncaught out_of_range, a stack
// overflow, a read that never ends) instead of the bad-asset message.
TEST_F(BrokenAssetsTest, TextThatWouldCrashTheReaderIsNamed) {
    std::string firstElements;
    // The three outer levels plus 61 arrays make the 64 that are allowed. The 62nd array is the
    // first one too many, and it sits at id followed by 61 times "[0]", which is the path in the
    // message.
    for (int level = 0; level < 61; ++level) firstElements += "[0]";
    // A double ends near 1.8e308, so 1e999 cannot be stored. Column 50 in the first message is the
    // last character of that number in the text.
    const struct {
        const char* file;
        std::string text;
        std::string message;
    } cases[] = {
        {"economy.json", R"({"testingModeEnable": false, "startingCoin": 1e999})",
         "economy.json: startingCoin: invalid JSON at line 1, column 50: number overflow parsing '1e999'"},
        // The file's root, gunStats and its first element are 3 of the 64 levels allowed.
        {"guns.json", R"({"gunStats": [{"id": )" + std::string(100000, '[') + "]}]}",
         "guns.json: gunStats[0].id" + firstElements + ": nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SetUp();
        WriteText(c.file, c.text);
        EXPECT_EQ(LoadError(), c.message);
    }
    SetUp();
    fs::remove(m_folder / "quests.json");
    // A folder with the right name exists on disk, so a check for existence alone would accept it;
    // the loader has to tell the two apart.
    fs::create_directory(m_folder / "quests.json");
    EXPECT_EQ(LoadError(), "quests.json: is a folder, not a file");
}

TEST_F(BrokenAssetsTest, EveryBrokenValueIsNamed) {
    // One damaged value and the exact message for it. The function changes the parsed file in
    // place.
    struct Case {
        const char* file;
        std::function<void(engine::Json&)> breakIt;
        const char* message;
    };
    // Duplicates are reported at the later entry: giving skill 3 the type that skill 4 already has
    // names skill 4. Growing prices are checked at the maximum level. For a gun 50000000 is added
    // 1 + 2 + ... + 10 = 55 times, and 2750000000 plus the base of 100 gives 2750000100, which no
    // longer fits a 32-bit int. For the shield the count is 105, so 30000000 becomes 3150000150.
    const Case cases[] = {
        {"guns.json", [](engine::Json& j) { j["gunStats"][3].erase("damage"); },
         "guns.json: gunStats[3].damage: missing field"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][0]["level"] = "zero"; },
         "guns.json: gunStats[0].level: expected integer, got string"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][1]["damge"] = 4; },
         "guns.json: gunStats[1].damge: unknown field"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][1]["critRate"] = 1.5; },
         "guns.json: gunStats[1].critRate: must be between 0 and 1, got 1.5"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][2]["level"] = 30; },
         "guns.json: gunStats[2].level: must be between 0 and 11, got 30"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][2]["damageUpFactor"] = 0; },
         "guns.json: gunStats[2].damageUpFactor: must be above 0, got 0"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][4]["id"] = "gun_01"; },
         "guns.json: gunStats[4].id: duplicate gun id \"gun_01\" (also at gunStats[1])"},
        {"guns.json", [](engine::Json& j) { j["gunStats"] = engine::Json::array(); },
         "guns.json: gunStats: must list at least one gun"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][5] = nullptr; },
         "guns.json: gunStats[5]: expected object, got null"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][0]["poolKey"] = "unit_99"; },
         "guns.json: gunStats[0].poolKey: unknown pool key \"unit_99\" (no pool of pools.json has that id)"},
        // Every step is a sane price on its own; the upgrades add them up level by level.
        {"guns.json", [](engine::Json& j) { j["gunStats"][0]["upgradePriceUp"] = 50'000'000; },
         "guns.json: gunStats[0].upgradePriceUp: reaches an upgrade price of 2750000100 at the maximum level; it "
         "must stay at most 100000000"},
        {"guns.json", [](engine::Json& j) { j["gunStats"][1]["buyingPriceUp"] = 40'000'000; },
         "guns.json: gunStats[1].buyingPriceUp: reaches a buying price of 2200000105 at the maximum level; it "
         "must stay at most 100000000"},
        {"skills.json", [](engine::Json& j) { j["skillStats"][2]["type"] = "FREE_COINS"; },
         "skills.json: skillStats[2].type: unknown passive skill type \"FREE_COINS\" (expected one of "
         "CRIT_DAMAGE_UP, REDUCE_UPGRADE_PRICE, REDUCE_BUYING_PRICE, INCREASE_ENEMY_BONUS, GUN_DAMAGE_UP)"},
        {"skills.json", [](engine::Json& j) { j["skillStats"][3]["type"] = "GUN_DAMAGE_UP"; },
         "skills.json: skillStats[4].type: duplicate passive skill type \"GUN_DAMAGE_UP\" (also at skillStats[3])"},
        {"skills.json", [](engine::Json& j) { j["skillStats"][2]["bonusRateUp"] = 0.1; },
         "skills.json: skillStats[2].bonusRateUp: reaches a price reduction of 1 at the maximum level; it must "
         "stay below 1"},
        {"shield.json", [](engine::Json& j) { j["durability"] = -5; },
         "shield.json: durability: must be above 0, got -5"},
        {"skills.json", [](engine::Json& j) { j["skillStats"][0]["upgradePriceUp"] = 90'000'000; },
         "skills.json: skillStats[0].upgradePriceUp: reaches an upgrade price of 4950000400 at the maximum level; it "
         "must stay at most 100000000"},
        {"shield.json", [](engine::Json& j) { j["upgradePriceUp"] = 30'000'000; },
         "shield.json: upgradePriceUp: reaches an upgrade price of 3150000150 at the maximum level; it must stay at "
         "most 100000000"},
        {"shield.json", [](engine::Json& j) { j["repairPrice"] = "cheap"; },
         "shield.json: repairPrice: expected integer, got string"},
        {"enemies.json", [](engine::Json& j) { j["enemyStats"][0]["minAttackSpeed"] = 2.0; },
         "enemies.json: enemyStats[0].minAttackSpeed: must not exceed attackSpeed (1), got 2"},
        {"enemies.json", [](engine::Json& j) { j["enemyStats"][1]["moveSpeed"] = 0; },
         "enemies.json: enemyStats[1].moveSpeed: must be above 0, got 0"},
        {"quests.json", [](engine::Json& j) { j["quests"][0]["type"] = "Dance"; },
         "quests.json: quests[0].type: unknown quest type \"Dance\" (expected one of LevelUnlock, WarriorUnlock, "
         "EnemyKill, UseSkill, UseBooster, WavePassed, UpgradeShield, OpenChest)"},
        {"quests.json", [](engine::Json& j) { j["quests"][1]["amountRequired"] = 0; },
         "quests.json: quests[1].amountRequired: must be between 1 and 100000000, got 0"},
        {"levels.json", [](engine::Json& j) { j["waveControllers"][7] = "level_02"; },
         "levels.json: waveControllers[7]: duplicate wave template \"level_02\" (also at waveControllers[2])"},
        {"levels.json", [](engine::Json& j) { j["waveControllers"][0] = ""; },
         "levels.json: waveControllers[0]: must not be empty"},
        {"levels.json", [](engine::Json& j) { j["waveControllers"][3] = 3; },
         "levels.json: waveControllers[3]: expected string, got integer"},
    };
    for (const Case& c : cases) {
        // Restores all files first, so each case sees one broken value and not those of the cases
        // before it.
        SetUp();
        Edit(c.file, c.breakIt);
        EXPECT_EQ(LoadError(), c.message);
    }
}

TEST_F(BrokenAssetsTest, PicturesMustBeKnownWhenTheSpritesAreGiven) {
    Edit("enemies.json", [](engine::Json& j) { j["enemyStats"][2]["thumb"] = "enemy_ghost"; });
    // isKnownPicture is left unset by References(), and an unset check is skipped, so the unknown
    // name goes through here.
    EXPECT_EQ(LoadError(), "loaded") << "no sprites given, no picture check";
    CatalogReferences references = References();
    references.isKnownPicture = [](std::string_view name) { return name != "enemy_ghost"; };
    try {
        CatalogLoader::Load(m_folder, references);
        // Reached only if Load() returns normally; without this line the test would pass when no
        // error is thrown.
        ADD_FAILURE() << "the unknown picture was accepted";
    } catch (const engine::AssetError& error) {
        // The error also offers the path and the problem separately, so this test needs no folder
        // prefix removed.
        EXPECT_EQ(error.Path(), "enemyStats[2].thumb");
        EXPECT_EQ(error.Problem(), "unknown picture \"enemy_ghost\" (no sprite has that name)");
    }
}

TEST_F(BrokenAssetsTest, LevelsMustNameLoadedWaveTemplates) {
    // LoadError() builds its references after this line, so the name is missing from them while
    // levels.json still lists it at index 13.
    waveTemplates.erase("level_13");
    EXPECT_EQ(LoadError(),
              "levels.json: waveControllers[13]: unknown wave template \"level_13\" (no template of the "
              "waves folder has that name)");
}

// The catalog takes the names from what the game loaded; it opens no other file for them.
TEST_F(BrokenAssetsTest, ReferencesAreCheckedAgainstWhatWasLoadedNotTheDisk) {
    fs::remove(m_folder / "pools.json");
    fs::remove_all(m_folder / "waves");
    // Built by hand, because References() would read the pools.json that was just removed.
    CatalogReferences references;
    // Accepts keys that start with "unit_", which is enough for the keys the guns use.
    references.isKnownPoolKey = [](std::string_view key) { return key.rfind("unit_", 0) == 0; };
    references.isKnownWaveTemplate = [](std::string_view) { return true; };
    EXPECT_NO_THROW(CatalogLoader::Load(m_folder, references)) << "neither pools.json nor waves/ is read";

    // Refuses a single key that the catalog uses. The resulting error shows that the function is
    // really asked and that its answer decides.
    references.isKnownPoolKey = [](std::string_view key) { return key != "unit_03"; };
    try {
        CatalogLoader::Load(m_folder, references);
        ADD_FAILURE() << "a pool key the loaded pools lack was accepted";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.Problem(), "unknown pool key \"unit_03\" (no pool of pools.json has that id)");
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
