/*
 * Checks that the booster file is read into one entry per booster type, and that a bad file is
 * refused with an error naming the file, the path of the faulty value and the problem. Entry and
 * File build the JSON text, and the fixture's Load writes it to a temp folder and reads it back
 * through BoosterAssets::Load. Each bad case departs from a good file in one respect, so the
 * reported path can be compared exactly. The last test loads the game's own assets instead.
 */
#include "skills/BoosterAssets.h"

#include "engine/storage/AssetError.h"
#include "scenes/GameAssets.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Corvane::Brasswing {
namespace {

// Price and duration are pasted in without quotes, so a caller can pass a negative number or, with
// its own quotes, a string where a number belongs. Type, action and icon are quoted here.
std::string Entry(const std::string& type, const std::string& action, const std::string& price = "100",
                  const std::string& duration = "300", const std::string& icon = "icon") {
    return R"({"type": ")" + type + R"(", "actionName": ")" + action + R"(", "price": )" + price +
           R"(, "timeTrigger": )" + duration + R"(, "icon": ")" + icon + R"(", "description": "d"})";
}

// The caller's entry lands at index 0 and the optional last one at index 3, around two fixed
// entries with the action names b and c. The expected paths in the cases depend on these
// positions.
std::string File(const std::string& first, const std::string& last = Entry("INVINCIBLE_SHIELD", "d")) {
    return R"({"boosters": [)" + first + ", " + Entry("DOUBLE_GUN_FIRE_RATE", "b") + ", " +
           Entry("DOUBLE_ENEMY_COIN", "c") + ", " + last + "]}";
}

class BoosterAssetsTest : public test::HeadlessTest {
protected:
    BoosterAssets Load(const std::string& text) {
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before it is read. A later call overwrites the file.
        std::ofstream(folder / BoosterAssets::kFileName) << text;
        // The lookup stands in for the game's sprites and knows the single name "icon"; another
        // name gives the unknown sprite error.
        return BoosterAssets::Load(folder / BoosterAssets::kFileName,
                                   [](std::string_view name) { return name == "icon"; });
    }

    test::TempFolder folder;
};

TEST_F(BoosterAssetsTest, AGoodFileGivesOneBoosterPerTypeInFileOrder) {
    const BoosterAssets assets = Load(File(Entry("DOUBLE_GUN_DAMAGE", "a", "250", "45")));
    ASSERT_EQ(assets.boosters.size(), 4u);
    const BoosterAssets::Booster* damage = assets.Find(BoosterType::DOUBLE_GUN_DAMAGE);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage, &assets.boosters[0]);
    EXPECT_EQ(damage->actionName, "a");
    EXPECT_EQ(damage->stat->price, 250);
    EXPECT_EQ(damage->stat->timeTrigger, 45);
    EXPECT_EQ(damage->stat->icon, "icon");
    EXPECT_EQ(damage->stat->description, "d");
}

TEST_F(BoosterAssetsTest, BadEntriesAreRefusedWithTheirPath) {
    struct Case {
        std::string text;
        std::string path;
        std::string problem;
    };
    // A duplicate is reported at the later of the two entries, with the earlier one named in the
    // message. Action name b at index 0 clashes with the fixed entry at index 1, so the path is
    // boosters[1].actionName.
    const Case cases[] = {
        {File(Entry("DOUBLE_GUN_DAMAGE", "a", "0")), "boosters[0].price", "must be above 0, got 0"},
        {File(Entry("DOUBLE_GUN_DAMAGE", "a", "-5")), "boosters[0].price", "must be above 0, got -5"},
        {File(Entry("DOUBLE_GUN_DAMAGE", "a", "100", "0")), "boosters[0].timeTrigger", "must be above 0"},
        {File(Entry("DOUBLE_GUN_DAMAGE", "a", "100", "-300")), "boosters[0].timeTrigger", "must be above 0"},
        {File(Entry("DOUBLE_GUN_DAMAGE", "a", "100", "99999999")), "boosters[0].timeTrigger", "must be at most"},
        {File(Entry("DOUBLE_GUN_DAMAGE", "a"), Entry("DOUBLE_GUN_DAMAGE", "d")), "boosters[3].type",
         "duplicate booster type \"DOUBLE_GUN_DAMAGE\" (also at boosters[0].type)"},
        {File(Entry("DOUBLE_GUN_DAMAGE", "b")), "boosters[1].actionName",
         "duplicate action name \"b\" (also at boosters[0].actionName)"},
        {File(Entry("DOUBLE_GUN_DAMAGE", "")), "boosters[0].actionName", "must not be empty"},
        {File(Entry("DOUBLE_GUN_DAMAGE", "a", "100", "300", "nothing")), "boosters[0].icon",
         "unknown sprite \"nothing\""},
        {File(Entry("TRIPLE_COIN", "a")), "boosters[0].type", "unknown booster type \"TRIPLE_COIN\""},
        {R"({"boosters": [)" + Entry("DOUBLE_GUN_DAMAGE", "a") + ", " + Entry("DOUBLE_GUN_FIRE_RATE", "b") + ", " +
             Entry("DOUBLE_ENEMY_COIN", "c") + "]}",
         "boosters", "missing booster type \"INVINCIBLE_SHIELD\""},
        {File(R"({"actionName": "a", "price": 1, "timeTrigger": 1, "icon": "icon", "description": ""})"),
         "boosters[0].type", "missing field"},
        {File(R"({"type": "DOUBLE_GUN_DAMAGE", "actionName": "a", "price": 1, "timeTrigger": 1, "icon": "icon",
                  "description": "", "cost": 3})"),
         "boosters[0]", "unknown member \"cost\""},
        {File(Entry("DOUBLE_GUN_DAMAGE", "a", "\"cheap\"")), "boosters[0].price", ""},
        {File("[1]"), "boosters[0]", "expected object"},
    };
    for (const Case& c : cases) {
        try {
            Load(c.text);
            // Reached only when Load did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::AssetError& error) {
            EXPECT_NE(error.File().find(BoosterAssets::kFileName), std::string::npos) << error.what();
            EXPECT_EQ(error.Path(), c.path) << error.what();
            // An empty problem is found in any message, so the case with a string for a price
            // checks the file and path but leaves the wording open.
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(BoosterAssetsTest, TheShippedBoostersLoadWithTheGamesAssets) {
    const GameAssets assets = GameAssets::Load(GameAssets::DefaultFolder());
    ASSERT_NE(assets.boosters, nullptr);
    EXPECT_EQ(assets.boosters->boosters.size(), 4u);
}

}  // namespace
}  // namespace Corvane::Brasswing
