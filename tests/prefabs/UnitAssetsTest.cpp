/*
 * Loads the project's own unit file and expects it to be complete, then breaks one value at a time
 * and expects loading to stop with an error that names the place. Each broken case starts from a
 * fresh parse of the real file, so it differs from valid data in a single edit. Pools and sprites
 * are stood in for by two small predicates, which lets the reference checks run without either
 * being loaded.
 */
#include "prefabs/UnitAssets.h"

#include "engine/storage/AssetError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace Corvane::Brasswing {
namespace {

namespace fs = std::filesystem;

// Types run from 0 to 11, which makes 12 the first one out of range in the cases below.
constexpr int kUnitTypes = 12;

// BRASSWING_ASSETS has to be set, since a path cannot be built from a null pointer.
fs::path ProjectAssets() { return fs::path(std::getenv("BRASSWING_ASSETS")); }

// Parses anew on every call, so a caller may edit the result freely; a file that is missing or not
// valid JSON throws.
nlohmann::json ProjectFile() {
    std::ifstream in(ProjectAssets() / UnitAssets::kFile);
    return nlohmann::json::parse(in);
}

// Each predicate accepts everything except one made-up name, which the cases below plant in the
// file.
bool KnownPool(std::string_view key) { return key != "muzzle_impact_missing"; }
bool KnownSprite(std::string_view sprite) { return sprite != "no_such_sprite"; }

TEST(UnitAssetsTest, TheProjectsFileDescribesEveryUnitType) {
    const UnitAssets assets = UnitAssets::Load(ProjectAssets(), kUnitTypes, KnownPool, KnownSprite);
    for (int type = 0; type < kUnitTypes; ++type) {
        // Follows the references the way they chain: unit to bullet, bullet to hit effect, and
        // unit to impact effect. The asserts stop the test before a null pointer is followed.
        const UnitAssets::Unit* unit = assets.FindUnit(type);
        ASSERT_NE(unit, nullptr) << type;
        EXPECT_FALSE(unit->muzzles.empty());
        const UnitAssets::Bullet* bullet = assets.FindBullet(unit->bulletPool);
        ASSERT_NE(bullet, nullptr);
        EXPECT_GT(bullet->speed, 0.0f);
        EXPECT_NE(assets.FindEffect(bullet->hitPool), nullptr);
        EXPECT_NE(assets.FindEffect(unit->impactPool), nullptr);
    }
}

// The edit changes the parsed file in place. The path must match the error exactly, while the
// problem only has to occur somewhere in its text.
struct BadCase {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* path;
    const char* problem;
};

TEST(UnitAssetsTest, BrokenNumbersAndReferencesStopTheStartWithFileAndPath) {
    // The indices lean on the order of the project's file. Giving units[5] type 4 is a second
    // entry only because type 4 already stands earlier in the list. Leaving a type out is reported
    // on "units" as a whole, as there is no entry left to point at.
    const BadCase cases[] = {
        {"negative speed", [](auto& j) { j["bullets"][0]["speed"] = -1.0; }, "bullets[0].speed", "out of range"},
        {"bullets that stand still", [](auto& j) { j["bullets"][0]["speed"] = 0.0; }, "bullets[0].speed", "above 0"},
        {"a bullet that never ends", [](auto& j) { j["bullets"][1]["lifetime"] = 0.0; }, "bullets[1].lifetime",
         "above 0"},
        {"no such physics layer", [](auto& j) { j["bullets"][0]["targetLayer"] = 32; }, "bullets[0].targetLayer",
         "out of range"},
        {"a hit effect nobody authored", [](auto& j) { j["bullets"][1]["hitPool"] = "nope"; }, "bullets[1].hitPool",
         "no effect"},
        {"a bullet key nobody authored", [](auto& j) { j["units"][3]["bulletPool"] = "bullet_99"; },
         "units[3].bulletPool", "no bullet"},
        {"a gun without muzzles", [](auto& j) { j["units"][0]["muzzles"] = nlohmann::json::array(); },
         "units[0].muzzles", "muzzles"},
        {"a muzzle that is no point", [](auto& j) { j["units"][0]["muzzles"][0] = {1.0}; }, "units[0].muzzles[0]",
         "[x, y]"},
        {"two entries for one type", [](auto& j) { j["units"][5]["type"] = 4; }, "units[5].type", "second entry"},
        {"a type the catalog lacks", [](auto& j) { j["units"][5]["type"] = 12; }, "units[5].type", "out of range"},
        {"a type left out", [](auto& j) { j["units"].erase(11); }, "units", "one entry for each"},
        {"a recoil that never recovers", [](auto& j) { j["units"][2]["kickBackMulti"] = 0.0; },
         "units[2].kickBackMulti", "above 0"},
        {"a pool nobody has", [](auto& j) { j["effects"][1]["key"] = "muzzle_impact_missing"; }, "effects[1].key",
         "no pool"},
        {"a sprite nobody drew", [](auto& j) { j["bullets"][2]["sprite"] = "no_such_sprite"; }, "bullets[2].sprite",
         "no sprite"},
        {"a missing member", [](auto& j) { j["units"][1].erase("yKickback"); }, "units[1].yKickback", "missing"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        nlohmann::json file = ProjectFile();
        c.edit(file);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Load reads it.
        std::ofstream(folder.path() / UnitAssets::kFile) << file.dump(2);
        try {
            UnitAssets::Load(folder.path(), kUnitTypes, KnownPool, KnownSprite);
            // Reached only when Load returns normally. The failure is recorded without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "loaded without complaint";
        } catch (const engine::AssetError& error) {
            // Only the file name is compared, because the folder is a different one for each case.
            EXPECT_EQ(fs::path(error.File()).filename(), UnitAssets::kFile);
            EXPECT_EQ(error.Path(), c.path);
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
