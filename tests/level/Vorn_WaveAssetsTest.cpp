/*
 * Loads wave templates and enemy sets from JSON and checks both the results and the errors. Some
 * tests write small files to a folder of their own, load it, and compare fields, or the file,
 * field path and problem named by an AssetError. Others load the game's own content and judge it
 * as a whole: each listed level must have a template, and enemy numbers and hit points must follow
 * a rising curve. A predicate over pool keys, built from the object poolers, links the two kinds
 * of data.
 */
#include "level/Vorn_WaveAssets.h"

#include "data/CatalogLoader.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/JsonFileReader.h"
#include "framework/ObjectPoolerLoader.h"
#include "tests/level/WaveTestKit.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using Corvane::Vornhold::Vorn_SpawnerType;
using Corvane::Vornhold::Vorn_WaveAssets;
namespace fs = std::filesystem;

// Mix leaves its total out, so the loader adds the weights up: 3 + 1 = 4. Padded states 10
// although its weight is 1, and that figure is kept.
const char* const kEnemySets = R"({"enemySets": [
    {"id": "mix", "enemies": [{"enemyPoolKey": "grunt", "weight": 3}, {"enemyPoolKey": "runner", "weight": 1}]},
    {"id": "padded", "enemies": [{"enemyPoolKey": "grunt", "weight": 1}], "totalWeight": 10}]})";

fs::path AssetFolder() {
    // Falls back to a relative path, so without the variable the tests must run from the directory
    // that holds assets.
    const char* assets = std::getenv("BRASSWING_ASSETS");
    return assets != nullptr ? fs::path(assets) : fs::path("assets");
}

TEST(Vorn_WaveAssetsTest, ReadsEveryFieldOfATemplate) {
    test::WaveFolder folder;
    folder.Write("enemy_sets.json", kEnemySets);
    // The file's stem becomes the template's name. The spawners cover the three types and, in the
    // second wave, an explicit randomEnemy of false that has to win over the default an enemy set
    // brings.
    folder.Write("level_a.json",
                 R"({"randomSpawnPos": [0, 0.5, 0], "spawnPosition": [1, 2, 3], "spawnAtTransform": false,
        "waves": [{"spawners": [
            {"type": "SINGLE", "enemyPoolKey": "grunt", "isBoss": true},
            {"type": "DELAY", "timeSpawn": 2},
            {"type": "BUNDLE", "totalEnemy": 4, "timeRange": [0.5, 1.5], "enemySet": "mix"}]},
          {"spawners": [{"type": "BUNDLE", "totalEnemy": 2, "timeSpawn": 1, "enemySet": "mix", "randomEnemy": false,
                         "enemyPoolKey": "runner"}]}]})");
    const Vorn_WaveAssets assets = Vorn_WaveAssets::Load(folder.Path());

    const auto level = assets.FindTemplate("level_a");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "level_a");
    EXPECT_FALSE(level->spawnAtTransform);
    EXPECT_EQ(level->spawnPosition.z, 3.0f);
    EXPECT_EQ(level->randomSpawnPos.y, 0.5f);
    ASSERT_EQ(level->WaveCount(), 2);
    const auto& first = level->waves[0]->spawners;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(first[0].isBoss);
    EXPECT_EQ(first[1].type, Vorn_SpawnerType::DELAY);
    EXPECT_EQ(first[1].timeSpawn, 2.0f);
    EXPECT_TRUE(first[2].randomTime) << "a time range makes the time random";
    EXPECT_TRUE(first[2].randomEnemy) << "an enemy set makes the enemy random";
    // Compares pointers, not contents: a copy of the set with equal values would fail.
    EXPECT_EQ(first[2].enemySet, assets.FindEnemySet("mix")) << "spawners share the set asset";
    EXPECT_FALSE(level->waves[1]->spawners[0].randomEnemy);
    // The single counts 1, the delay 0 and the bundle 4, so 5.
    EXPECT_EQ(level->waves[0]->totalEnemy, 5);

    EXPECT_EQ(assets.FindEnemySet("mix")->totalWeight, 4) << "computed when not authored";
    EXPECT_EQ(assets.FindEnemySet("padded")->totalWeight, 10) << "kept as authored";
    EXPECT_EQ(assets.FindTemplate("enemy_sets"), nullptr);
    EXPECT_EQ(assets.PoolKeys(), (std::vector<std::string>{"grunt", "runner"}));
}

// One faulty file and the error it must raise. The members are plain pointers that own nothing, so
// the strings behind them have to outlive the test run.
struct BadInput {
    const char* name;
    // Names the file to write and also the one the error must blame.
    const char* file;
    const char* text;
    // Route to the offending field with zero-based indexes; empty when the text does not parse and
    // no field can be named.
    const char* path;
    // A part of the message is enough, as the test searches for it.
    const char* problem;
};

class Vorn_WaveAssetsBadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(Vorn_WaveAssetsBadInputTest, NamesFileFieldAndProblem) {
    const BadInput& bad = GetParam();
    test::WaveFolder folder;
    // Good sets go in first so that level cases can refer to them; a case about this same file
    // then replaces them.
    folder.Write("enemy_sets.json", kEnemySets);
    folder.Write(bad.file, bad.text);
    const auto knownKeys = [](std::string_view key) { return key == "grunt" || key == "runner"; };
    try {
        Vorn_WaveAssets::Load(folder.Path(), knownKeys);
        FAIL() << "loaded without complaint";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(fs::path(error.File()).filename(), bad.file);
        EXPECT_EQ(error.Path(), bad.path);
        EXPECT_NE(error.Problem().find(bad.problem), std::string::npos) << error.what();
    }
}

// Valid on its own, so it gives the wave one enemy and keeps the check for waves without enemies
// from hiding the fault under test.
const char* const kOneSingle = R"({"type": "SINGLE", "enemyPoolKey": "grunt"})";

// Puts the faulty spawner second, which is why the expected paths say spawners[1]. The argument
// may hold several objects separated by commas, as the wave cap case does.
std::string WaveOf(const std::string& spawner) {
    return std::string(R"({"waves": [{"spawners": [)") + kOneSingle + ", " + spawner + "]}]}";
}

// Kept at namespace scope because the cases store c_str() pointers, which stay valid as long as
// these strings live.
const std::string kUnknownType = WaveOf(R"({"type": "SWARM", "enemyPoolKey": "grunt"})");
const std::string kMisspelt = WaveOf(R"({"type": "DELAY", "timeSpwan": 2})");
const std::string kBundleWithoutCount = WaveOf(R"({"type": "BUNDLE", "enemyPoolKey": "grunt", "timeSpawn": 1})");
// Has neither a key nor a set; with a set the key could be left out, as in the first bundle of
// level_a.
const std::string kSingleWithoutKey = WaveOf(R"({"type": "SINGLE"})");
const std::string kUnknownSet = WaveOf(R"({"type": "SINGLE", "enemySet": "horde"})");
const std::string kUnknownKey = WaveOf(R"({"type": "SINGLE", "enemyPoolKey": "dragon"})");
const std::string kReversedRange =
    WaveOf(R"({"type": "BUNDLE", "totalEnemy": 2, "enemyPoolKey": "grunt", "timeRange": [2, 1]})");
const std::string kNegativeTime = WaveOf(R"({"type": "DELAY", "timeSpawn": -1})");
// No one field is wrong here, so the error points at the whole spawner.
const std::string kRandomWithoutRange =
    WaveOf(R"({"type": "BUNDLE", "totalEnemy": 2, "enemyPoolKey": "grunt", "randomTime": true})");
const std::string kDelayWithoutTime = WaveOf(R"({"type": "DELAY"})");
// Two bundles of INT_MAX once wrapped to a negative total and read as "releases no enemy".
const std::string kBundleOfIntMax =
    WaveOf(R"({"type": "BUNDLE", "totalEnemy": 2147483647, "enemyPoolKey": "grunt", "timeSpawn": 1})");
// The limit is passed by one: 1 + 600000 + 400000 = 1000001. Each bundle alone is within its own
// limit of 1000000, so the sum has to be checked too.
const std::string kBundlesPastTheWaveCap =
    WaveOf(R"({"type": "BUNDLE", "totalEnemy": 600000, "enemyPoolKey": "grunt", "timeSpawn": 1},
              {"type": "BUNDLE", "totalEnemy": 400000, "enemyPoolKey": "grunt", "timeSpawn": 1})");
const std::string kTimePastADouble = WaveOf(R"({"type": "DELAY", "timeSpawn": 1e999})");

// WeightsPastTheCap uses two weights of 600000000, whose sum of 1200000000 passes the cap of
// 1000000000 yet still fits a 32-bit int. The closing lambda turns the name into the test's
// suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, Vorn_WaveAssetsBadInputTest,
    testing::Values(
        BadInput{"UnknownType", "level.json", kUnknownType.c_str(), "waves[0].spawners[1].type",
                 "unknown spawner type \"SWARM\""},
        BadInput{"MisspeltField", "level.json", kMisspelt.c_str(), "waves[0].spawners[1].timeSpwan", "unknown field"},
        BadInput{"BundleWithoutCount", "level.json", kBundleWithoutCount.c_str(), "waves[0].spawners[1].totalEnemy",
                 "missing field"},
        BadInput{"SingleWithoutKey", "level.json", kSingleWithoutKey.c_str(), "waves[0].spawners[1].enemyPoolKey",
                 "missing field"},
        BadInput{"UnknownSet", "level.json", kUnknownSet.c_str(), "waves[0].spawners[1].enemySet",
                 "unknown enemy set \"horde\""},
        BadInput{"UnknownPoolKey", "level.json", kUnknownKey.c_str(), "waves[0].spawners[1].enemyPoolKey",
                 "unknown pool key \"dragon\""},
        BadInput{"ReversedRange", "level.json", kReversedRange.c_str(), "waves[0].spawners[1].timeRange",
                 "min must not be above max"},
        BadInput{"NegativeTime", "level.json", kNegativeTime.c_str(), "waves[0].spawners[1].timeSpawn", "out of range"},
        BadInput{"RandomTimeWithoutRange", "level.json", kRandomWithoutRange.c_str(), "waves[0].spawners[1]",
                 "randomTime needs a timeRange"},
        BadInput{"DelayWithoutTime", "level.json", kDelayWithoutTime.c_str(), "waves[0].spawners[1].timeSpawn",
                 "missing field"},
        BadInput{"WaveWithoutEnemies", "level.json",
                 R"({"waves": [{"spawners": [{"type": "DELAY", "timeSpawn": 1}]}]})", "waves[0]", "releases no enemy"},
        BadInput{"NoWaves", "level.json", R"({"waves": []})", "waves", "at least one wave"},
        BadInput{"NotJson", "level.json", R"({"waves": [)", "", "invalid JSON"},
        BadInput{"EmptySet", "enemy_sets.json", R"({"enemySets": [{"id": "mix", "enemies": []}]})",
                 "enemySets[0].enemies", "at least one enemy"},
        BadInput{"DuplicateSet", "enemy_sets.json",
                 R"({"enemySets": [{"id": "a", "enemies": [{"enemyPoolKey": "grunt", "weight": 1}]},
                                   {"id": "a", "enemies": [{"enemyPoolKey": "grunt", "weight": 1}]}]})",
                 "enemySets[1].id", "duplicate enemy set \"a\""},
        BadInput{"NegativeWeight", "enemy_sets.json",
                 R"({"enemySets": [{"id": "a", "enemies": [{"enemyPoolKey": "grunt", "weight": -2}]}]})",
                 "enemySets[0].enemies[0].weight", "out of range"},
        BadInput{"BundleOfIntMax", "level.json", kBundleOfIntMax.c_str(), "waves[0].spawners[1].totalEnemy",
                 "out of range [0, 1000000]"},
        BadInput{"BundlesPastTheWaveCap", "level.json", kBundlesPastTheWaveCap.c_str(), "waves[0]",
                 "releases more than 1000000 enemies"},
        BadInput{"NumberPastADouble", "level.json", kTimePastADouble.c_str(), "waves[0].spawners[1].timeSpawn",
                 "number overflow parsing '1e999'"},
        BadInput{"WeightsPastTheCap", "enemy_sets.json",
                 R"({"enemySets": [{"id": "a", "enemies": [{"enemyPoolKey": "grunt", "weight": 600000000},
                                                           {"enemyPoolKey": "runner", "weight": 600000000}]}]})",
                 "enemySets[0].enemies", "weights add up to 1200000000, more than the 1000000000 allowed"},
        BadInput{"SetWithUnknownKey", "enemy_sets.json",
                 R"({"enemySets": [{"id": "a", "enemies": [{"enemyPoolKey": "dragon", "weight": 1}]}]})",
                 "enemySets[0].enemies[0].enemyPoolKey", "unknown pool key \"dragon\""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Vorn_WaveAssetsTest, PoolKeysAreThoseOfTheNoneTargetPoolers) {
    const auto pooler = [](Corvane::Vessik::PoolerTarget target, std::string key) {
        auto asset = std::make_shared<Corvane::Vessik::ObjectPooler>();
        asset->target = target;
        asset->pools.emplace_back().id = std::move(key);
        return asset;
    };
    const auto main = pooler(Corvane::Vessik::PoolerTarget::NONE, "grunt");
    const auto effects = pooler(Corvane::Vessik::PoolerTarget::VFX, "spark");
    const auto isPoolKey = Vorn_WaveAssets::KnownTo({main, effects});
    EXPECT_TRUE(isPoolKey("grunt"));
    EXPECT_FALSE(isPoolKey("spark")) << "enemies are always asked for with target NONE";
    EXPECT_FALSE(isPoolKey("gru"));
}

TEST(Vorn_WaveAssetsTest, EveryLevelOfTheGameHasAValidTemplateOfRisingSize) {
    const Vorn_WaveAssets assets = Vorn_WaveAssets::Load(
        AssetFolder() / "waves",
        Vorn_WaveAssets::KnownTo(Corvane::Vessik::ObjectPoolerLoader::Load(AssetFolder() / "pools.json")));

    const engine::JsonFileReader levels(AssetFolder() / "levels.json");
    int previousEnemies = 0;
    int firstEnemies = 0;
    // The list's order is the order of the levels, so each total is compared with that of the
    // level before; equal totals pass.
    for (const engine::JsonNode& name : levels.Root()["waveControllers"].Items()) {
        const auto level = assets.FindTemplate(name.AsString());
        ASSERT_NE(level, nullptr) << name.AsString();
        int enemies = 0;
        for (const auto& wave : level->waves) enemies += wave->totalEnemy;
        EXPECT_GE(enemies, previousEnemies) << name.AsString() << " has fewer enemies than the level before";
        // 0 marks the first level as not yet seen; a loaded wave releases at least one enemy, so a
        // real total is above 0.
        if (firstEnemies == 0) firstEnemies = enemies;
        previousEnemies = enemies;
    }
    // Together with the lookups above, equal counts show that no template is left without a level,
    // as long as no name is listed twice.
    EXPECT_EQ(assets.Templates().size(), levels.Root()["waveControllers"].Size());
    EXPECT_GT(previousEnemies, 10 * firstEnemies) << "the last level is far bigger than the first";
}

// The game's own content, enemies grown to each level through the save's current level:
// a wall (a level far harder than the one before) or a dip shows in the hit points its
// enemies bring, sets counted at their weighted average.
class LevelContentTest : public ::test::HeadlessTest {};

TEST_F(LevelContentTest, EnemyHitPointsRiseSmoothlyFromLevelToLevel) {
    using Corvane::Brasswing::EnemyStatSO;
    const auto catalog = Corvane::Brasswing::CatalogLoader::Load(AssetFolder());
    std::map<std::string, const EnemyStatSO*> stats;
    // These raw pointers belong to the catalog, which must therefore outlive the map.
    for (const auto& enemy : catalog.enemies) stats[enemy->id] = enemy.get();
    auto* save = engine::GameObject::Create("UserData")->AddComponent<Corvane::Brasswing::UserDataHandler>();
    const Vorn_WaveAssets assets = Vorn_WaveAssets::Load(
        AssetFolder() / "waves",
        Vorn_WaveAssets::KnownTo(Corvane::Vessik::ObjectPoolerLoader::Load(AssetFolder() / "pools.json")));
    // A key without stats is recorded as a failure but yields 0, so the loop goes on and can
    // report further gaps. An ASSERT would not compile here, because it returns void.
    const auto hitPoints = [&](const std::string& key) {
        const auto found = stats.find(key);
        EXPECT_NE(found, stats.end()) << key << " has no enemy stats";
        return found != stats.end() ? static_cast<double>(found->second->RealHp()) : 0.0;
    };

    const engine::JsonFileReader levels(AssetFolder() / "levels.json");
    double previous = 0.0;
    int levelId = 0;
    for (const engine::JsonNode& name : levels.Root()["waveControllers"].Items()) {
        const auto level = assets.FindTemplate(name.AsString());
        ASSERT_NE(level, nullptr) << name.AsString();
        // Has to be set before hitPoints is called for this level, since RealHp takes no argument
        // and reads the level from the save.
        save->curLevelId = levelId;
        double total = 0.0;
        for (const auto& wave : level->waves) {
            for (const auto& spawner : wave->spawners) {
                if (spawner.type == Vorn_SpawnerType::DELAY) continue;
                const int count = spawner.type == Vorn_SpawnerType::BUNDLE ? spawner.totalEnemy : 1;
                double each = 0.0;
                if (spawner.randomEnemy && spawner.enemySet != nullptr && spawner.enemySet->totalWeight > 0) {
                    // Weighted average per enemy: with weights 3 and 1 and, say, 100 and 60 hit
                    // points it is (300 + 60) / 4 = 90, so a bundle of 4 adds 360.
                    for (const auto& entry : spawner.enemySet->enemies)
                        each += entry.weight * hitPoints(entry.enemyPoolKey);
                    each /= spawner.enemySet->totalWeight;
                } else {
                    each = hitPoints(spawner.enemyPoolKey);
                }
                total += count * each;
            }
        }
        // The first two levels teach the game; from the third on the curve is smooth.
        if (levelId >= 2) {
            // Lets the total stay level or grow up to 2.5 times: after 1000 hit points, 1000 to
            // 2500 pass.
            EXPECT_GE(total, previous) << "level " << levelId + 1 << " (" << name.AsString()
                                       << ") brings fewer hit points than the one before";
            EXPECT_LE(total, 2.5 * previous)
                << "level " << levelId + 1 << " (" << name.AsString() << ") is a wall after the one before";
        }
        previous = total;
        ++levelId;
    }
    // Guards against a shortened list, which would let the loop pass with fewer checks; adding a
    // level means raising this number.
    EXPECT_EQ(levelId, 20);
}

}  // namespace
