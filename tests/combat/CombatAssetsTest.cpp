/*
 * Checks the loader of the project's combat file from both sides. The real file must load whole,
 * and a copy with a single change must be refused with an error naming the file and the place.
 * Both sides pass the same pool lookup, built from the project's pools, so that keys of unknown
 * pools can be caught. The broken copies are made from the real file at run time, so the cases
 * depend on its present order and contents.
 */
#include "combat/CombatAssets.h"

#include "engine/storage/AssetError.h"
#include "framework/ObjectPoolerLoader.h"
#include "tests/combat/CombatTestKit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using Corvane::Brasswing::CombatAssets;

std::filesystem::path ProjectFile() { return test::AssetsFolder() / CombatAssets::kFileName; }

CombatAssets::References ProjectPools() {
    auto poolers = Corvane::Vessik::ObjectPoolerLoader::Load(test::AssetsFolder() / "pools.json");
    CombatAssets::References references;
    // The predicate outlives this function, so it captures its own copy of the pooler list instead
    // of a reference to the local.
    references.isPoolKey = [poolers](std::string_view key) {
        for (const auto& pooler : poolers)
            if (pooler->IsPoolerExist(key)) return true;
        return false;
    };
    return references;
}

TEST(CombatAssetsTest, TheProjectFileLoadsWithEveryEnemyKind) {
    const CombatAssets assets = CombatAssets::Load(ProjectFile(), ProjectPools());
    // This number has to change whenever an enemy kind is added to or removed from the project
    // file.
    EXPECT_EQ(assets.enemies.size(), 6u);
    const CombatAssets::Enemy* bomber = assets.FindEnemy("enemy_bomber");
    ASSERT_NE(bomber, nullptr);
    EXPECT_EQ(bomber->weapon, CombatAssets::WeaponKind::Bomb);
    EXPECT_FALSE(bomber->explosionVfxPool.empty());
    for (const auto& enemy : assets.enemies) EXPECT_NE(enemy.dropTable, nullptr) << enemy.id;
}

// One edit to the project file and the error it must cause. The pointer uses JSON pointer syntax,
// while the expected path uses the loader's dotted form with indices in brackets.
struct BrokenCase {
    const char* name;
    const char* pointer;   // JSON pointer of the change
    nlohmann::json value;  // null removes the member
    const char* path;      // the path the error names
};

class BrokenCombatAssetsTest : public testing::TestWithParam<BrokenCase> {};

// Reads the project file, applies the one change, writes the result to a temporary file and loads
// that. A load that returns normally is a failure, as is an error with another file or path.
TEST_P(BrokenCombatAssetsTest, FailsNamingFileAndPath) {
    const BrokenCase& c = GetParam();
    nlohmann::json document;
    std::ifstream(ProjectFile()) >> document;
    const nlohmann::json::json_pointer pointer(c.pointer);
    // Erasing goes through the parent, because a JSON value cannot remove itself; back() is the
    // member's name, so the parent must be an object. Assigning through a pointer creates a member
    // that is absent, which is how the misspelt field gets in.
    if (c.value.is_null())
        document[pointer.parent_pointer()].erase(pointer.back());
    else
        document[pointer] = c.value;
    // The process id and case name keep test programs running side by side from overwriting each
    // other's files.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("brasswing-combat-" + std::to_string(::getpid()) + "-" + c.name + ".json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(file) << document.dump();
    try {
        CombatAssets::Load(file, ProjectPools());
        ADD_FAILURE() << "loaded a broken file";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_EQ(error.Path(), c.path) << error.what();
    }
    std::filesystem::remove(file);
}

// The indices follow the project file's order: /enemies/4 must stay a bomb thrower with an
// explosion pool and /enemies/0 a melee enemy, so reordering that file means updating these cases.
// When a rule ties several members together, the expected path names the object that holds them,
// such as enemies[4] or physicsLayers, not a single member. The lambda turns each case's name into
// the test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCombatAssetsTest,
    testing::Values(BrokenCase{"UnknownPoolKey", "/dropTables/0/collectableItems/0/poolKey", "drop_gold",
                               "dropTables[0].collectableItems[0].poolKey"},
                    BrokenCase{"NegativeWeight", "/dropTables/1/collectableItems/2/spawnRate", -1.0,
                               "dropTables[1].collectableItems[2].spawnRate"},
                    BrokenCase{"BombWithoutExplosion", "/enemies/4/explosionVfxPool", nullptr, "enemies[4]"},
                    BrokenCase{"MeleeWithExplosion", "/enemies/0/explosionVfxPool", "fx_bomb_blast", "enemies[0]"},
                    BrokenCase{"UnknownWeapon", "/enemies/1/weapon", "bow", "enemies[1].weapon"},
                    BrokenCase{"UnknownDropTable", "/enemies/2/dropTable", "rare", "enemies[2].dropTable"},
                    BrokenCase{"ChestWithoutContents", "/collectables/1/bundleReward", "big_chest",
                               "collectables[1].bundleReward"},
                    BrokenCase{"EmptyBonusRange", "/collectables/0/maxBonus", 2, "collectables[0].maxBonus"},
                    BrokenCase{"EmptyDropTable", "/dropTables/2/collectableItems", nlohmann::json::array(),
                               "dropTables[2].collectableItems"},
                    BrokenCase{"MisspeltField", "/enemies/3/probeDistanse", 0.4, "enemies[3].probeDistanse"},
                    BrokenCase{"SharedLayer", "/physicsLayers/shield", 8, "physicsLayers"},
                    BrokenCase{"UnknownEffectPool", "/enemyEffects/death", "fx_none", "enemyEffects.death"}),
    [](const testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

}  // namespace
