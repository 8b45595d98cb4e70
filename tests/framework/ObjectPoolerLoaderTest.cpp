/*
 * Checks how ObjectPoolerLoader turns a JSON file into pooler assets and how it reports bad input.
 * Each test writes its JSON to a temporary folder, except for one that loads the shipped file and
 * one that names an absent file. Good input is compared field by field, defaults included. Bad
 * input must raise an AssetError that names the file and the path of the faulty field, so that a
 * mistake can be found in a long file.
 */
#include "framework/ObjectPoolerLoader.h"

#include "engine/storage/AssetError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Corvane::Vessik {
namespace {

namespace fs = std::filesystem;

class ObjectPoolerLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("pools-test-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the loader opens the file. A second call in the same test overwrites the first file.
    fs::path Write(const std::string& text) {
        const fs::path file = folder / "pools.json";
        std::ofstream(file) << text;
        return file;
    }

    fs::path folder;
};

// The second pool leaves out its name, quantity and category, and the second asset its categories,
// so one file covers both the full and the shortest form.
constexpr const char* kGood = R"({"objectPoolers": [
  {"id": "main", "target": "NONE",
   "categories": [{"name": "Enemies", "id": "enemies"}],
   "pools": [
     {"poolName": "Grunt", "id": "enemy_grunt", "templateObject": "grunt", "startingQuantity": 6, "category": "enemies"},
     {"id": "coin", "templateObject": "coin"}]},
  {"id": "fx", "target": "VFX", "pools": []}]})";

TEST_F(ObjectPoolerLoaderTest, ReadsAssetsPoolsAndDefaults) {
    const auto poolers = ObjectPoolerLoader::Load(Write(kGood));
    ASSERT_EQ(poolers.size(), 2u);
    const ObjectPooler& main = *poolers[0];
    EXPECT_EQ(main.id, "main");
    EXPECT_EQ(main.target, PoolerTarget::NONE);
    ASSERT_EQ(main.categories.size(), 1u);
    EXPECT_EQ(main.categories[0].name, "Enemies");
    ASSERT_EQ(main.pools.size(), 2u);
    EXPECT_EQ(main.pools[0].poolName, "Grunt");
    EXPECT_EQ(main.pools[0].templateObject, "grunt");
    EXPECT_EQ(main.pools[0].startingQuantity, 6);
    EXPECT_EQ(main.pools[0].category, "enemies");
    EXPECT_EQ(main.pools[1].startingQuantity, 10) << "the default quantity";
    EXPECT_EQ(main.pools[1].category, "");
    EXPECT_EQ(poolers[1]->target, PoolerTarget::VFX);
    EXPECT_TRUE(poolers[1]->categories.empty());
}

TEST_F(ObjectPoolerLoaderTest, TheShippedPoolsFileLoadsWithUniqueKeys) {
    const char* assets = std::getenv("BRASSWING_ASSETS");
    // The variable must be set for this test: without it the test fails rather than being skipped.
    ASSERT_NE(assets, nullptr);
    const auto poolers = ObjectPoolerLoader::Load(fs::path(assets) / "pools.json");
    ASSERT_FALSE(poolers.empty());
    EXPECT_EQ(poolers[0]->target, PoolerTarget::NONE);
    EXPECT_TRUE(poolers[0]->IsPoolerExist("unit_00"));
}

struct BadFile {
    const char* what;
    const char* pool;      // replaces the first pool of a one-asset file
    const char* expected;  // the path and problem named in the error
};

class ObjectPoolerLoaderBadFileTest : public ObjectPoolerLoaderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ObjectPoolerLoaderBadFileTest, NamesTheFileAndTheField) {
    const BadFile& bad = GetParam();
    // The row's text is spliced into the pools array, so a row can hold two pools, as the repeated
    // key does. The only category is "units", which makes "enemies" an unknown one.
    const std::string text = std::string(R"({"objectPoolers": [{"id": "main", "target": "NONE",
        "categories": [{"name": "Units", "id": "units"}], "pools": [)") +
                             bad.pool + "]}]}";
    const fs::path file = Write(text);
    try {
        ObjectPoolerLoader::Load(file);
        FAIL() << bad.what << ": no error";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), file.string()) << bad.what;
        // Only a part of the message is compared, so the loader may add text around the path and
        // the problem.
        EXPECT_NE(std::string(error.what()).find(bad.expected), std::string::npos) << bad.what << ": " << error.what();
    }
}

// Paths count from 0, and a repeated key is reported at its second use, pools[1]. The last row
// expects just the pool's path, because "template" is an unknown field and templateObject is
// missing as well, and either may be reported.
INSTANTIATE_TEST_SUITE_P(
    Fields, ObjectPoolerLoaderBadFileTest,
    ::testing::Values(
        BadFile{"missing key", R"({"templateObject": "t"})", "objectPoolers[0].pools[0].id: missing field"},
        BadFile{"empty key", R"({"id": "", "templateObject": "t"})", "objectPoolers[0].pools[0].id: must not be empty"},
        BadFile{"repeated key", R"({"id": "a", "templateObject": "t"}, {"id": "a", "templateObject": "u"})",
                "objectPoolers[0].pools[1].id: duplicate pool key \"a\""},
        BadFile{"empty template", R"({"id": "a", "templateObject": ""})",
                "objectPoolers[0].pools[0].templateObject: must not be empty"},
        BadFile{"mistyped quantity", R"({"id": "a", "templateObject": "t", "startingQuantity": "4"})",
                "objectPoolers[0].pools[0].startingQuantity: expected integer"},
        BadFile{"negative quantity", R"({"id": "a", "templateObject": "t", "startingQuantity": -1})",
                "objectPoolers[0].pools[0].startingQuantity: must be between 0 and 10000, got -1"},
        BadFile{"unknown category", R"({"id": "a", "templateObject": "t", "category": "enemies"})",
                "objectPoolers[0].pools[0].category: unknown category \"enemies\""},
        BadFile{"misspelt field", R"({"id": "a", "template": "t"})", "objectPoolers[0].pools[0]"}));

TEST_F(ObjectPoolerLoaderTest, RejectsAnUnknownOrRepeatedTarget) {
    const auto expectError = [&](const std::string& text, const std::string& expected) {
        try {
            ObjectPoolerLoader::Load(Write(text));
            ADD_FAILURE() << "no error for " << expected;
        } catch (const engine::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    };
    expectError(R"({"objectPoolers": [{"id": "a", "target": "ENEMY", "pools": []}]})",
                "objectPoolers[0].target: unknown target \"ENEMY\"");
    // The later asset is the one reported, and the message points back to the asset that took the
    // target first.
    expectError(
        R"({"objectPoolers": [{"id": "a", "target": "AI", "pools": []}, {"id": "b", "target": "AI", "pools": []}]})",
        "objectPoolers[1].target: target AI is already used by objectPoolers[0]");
}

TEST_F(ObjectPoolerLoaderTest, AMissingFileIsAnAssetError) {
    // A file that cannot be found raises the same type as bad content, so a caller needs only one
    // handler for both.
    EXPECT_THROW(ObjectPoolerLoader::Load(folder / "absent.json"), engine::AssetError);
}

}  // namespace
}  // namespace Corvane::Vessik
