/*
 * Checks the lookups of ObjectPooler: ids to "category/pool" names, category ids to names, and
 * keys to pool indexes. The tests share the asset from MakeAsset, and a log capture shows which
 * failed lookups are reported.
 */
#include "framework/ObjectPooler.h"

#include "engine/core/LogCapture.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane::Vessik {
namespace {

using engine::LogLevel;

// The three pools cover a known category, a category id that is not in the list, and an empty key,
// which GetPoolIds leaves out.
ObjectPooler MakeAsset() {
    ObjectPooler asset;
    asset.categories = {{"Enemies", "enemies"}, {"Effects", "fx"}};
    Pool grunt;
    grunt.poolName = "Grunt";
    grunt.id = "enemy_grunt";
    grunt.category = "enemies";
    Pool spark;
    spark.poolName = "Spark";
    spark.id = "spark";
    spark.category = "lost";
    Pool unnamed;
    unnamed.poolName = "Nameless";
    asset.pools = {grunt, spark, unnamed};
    return asset;
}

TEST(ObjectPoolerTest, PoolIdsJoinCategoryAndPoolNamesAndSkipEmptyKeys) {
    const auto ids = MakeAsset().GetPoolIds();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids.at("enemy_grunt"), "Enemies/Grunt");
    EXPECT_EQ(ids.at("spark"), "/Spark") << "an unknown category gives an empty name";
}

TEST(ObjectPoolerTest, CategoryNamesAreFoundById) {
    const ObjectPooler asset = MakeAsset();
    EXPECT_EQ(asset.GetCategoryName("fx"), "Effects");
    // The lookup goes by id only; a category's display name finds nothing.
    EXPECT_EQ(asset.GetCategoryName("Effects"), "");
}

class ObjectPoolerIndexTest : public test::HeadlessTest {};

TEST_F(ObjectPoolerIndexTest, GetPoolIndexReportsAMissingKeyWithItsSpelling) {
    const ObjectPooler asset = MakeAsset();
    engine::LogCapture capture;
    EXPECT_EQ(asset.GetPoolIndex("spark"), 1);
    // A miss returns 0, which is also the index of the first pool, so only the logged error tells
    // the two apart.
    EXPECT_EQ(asset.GetPoolIndex("sparks"), 0);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text,
              "There's no pool named \"sparks\"! Check the spelling or add a new pool with that name.");
}

TEST_F(ObjectPoolerIndexTest, AnAssetWithoutPoolsGivesIndexZeroSilently) {
    engine::LogCapture capture;
    // Here 0 is not a valid index, and nothing is logged; IsPoolerExist is the way to tell.
    EXPECT_EQ(ObjectPooler{}.GetPoolIndex("anything"), 0);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(ObjectPooler{}.IsPoolerExist("anything"));
}

}  // namespace
}  // namespace Corvane::Vessik
