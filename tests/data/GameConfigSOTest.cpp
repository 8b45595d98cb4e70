/*
 * Covers loading the economy settings from JSON and the level bonus computed from them. Loading
 * either returns a config or throws an AssetError whose text is the file path followed by the
 * field and the problem. The bonus is a random draw between the two limits times the level number,
 * which is curLevelId + 1, so those tests create a UserDataHandler first.
 */
#include "data/GameConfigSO.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/AssetError.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace Corvane {
namespace {

// Without BRASSWING_ASSETS the path is relative, so the test then has to run from the directory
// that holds assets.
std::filesystem::path AssetFolder() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return folder ? std::filesystem::path(folder) : std::filesystem::path("assets");
}

using GameConfigSOTest = test::HeadlessTest;

TEST_F(GameConfigSOTest, AuthoredEconomyLoads) {
    const auto config = GameConfigSO::Load(AssetFolder() / "economy.json");
    EXPECT_FALSE(config->testingModeEnable) << "the shipped game never starts in testing mode";
    EXPECT_GT(config->startingCoin, 0);
    EXPECT_LT(config->minLevelBonus, config->maxLevelBonus);
}

TEST_F(GameConfigSOTest, BrokenEconomyIsReportedWithTheField) {
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file.
    const auto file =
        std::filesystem::temp_directory_path() / ("brasswing-economy-" + std::to_string(::getpid()) + ".json");
    // Each text breaks one rule and keeps the other fields valid, so the message can only name
    // that field. Equal bonus limits are refused too, because the upper one is never drawn and no
    // value would be left.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"testingModeEnable":false,"startingCoin":-1,"minLevelBonus":1,"maxLevelBonus":2,"openChestPrice":0})",
         "startingCoin: value -1 out of range [0, 2147483647]"},
        {R"({"testingModeEnable":false,"startingCoin":1,"minLevelBonus":5,"maxLevelBonus":5,"openChestPrice":0})",
         "maxLevelBonus: must be above minLevelBonus"},
        {R"({"testingModeEnable":0,"startingCoin":1,"minLevelBonus":1,"maxLevelBonus":2,"openChestPrice":0})",
         "testingModeEnable: expected boolean, got integer"},
        {R"({"startingCoin":1,"minLevelBonus":1,"maxLevelBonus":2,"openChestPrice":0})",
         "testingModeEnable: missing field"},
    };
    for (const auto& c : cases) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Load opens the file; a named stream could still hold it in its buffer.
        std::ofstream(file) << c.text;
        try {
            GameConfigSO::Load(file);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(std::string(error.what()), file.string() + ": " + c.message);
        }
    }
    std::filesystem::remove(file);
}

TEST_F(GameConfigSOTest, LevelBonusScalesWithTheLevelNumber) {
    GameConfigSO config;
    config.minLevelBonus = 10;
    config.maxLevelBonus = 20;
    auto* userData = engine::GameObject::Create("UserData")->AddComponent<Brasswing::UserDataHandler>();
    // Level id 2 is level number 3: draws of 10 to 19 give bonuses from 30 to 57 in steps of 3.
    userData->curLevelId = 2;
    bool sawMin = false;
    for (int draw = 0; draw < 500; ++draw) {
        const int bonus = config.LevelBonus();
        ASSERT_EQ(bonus % 3, 0) << "the draw is multiplied by the level number";
        ASSERT_GE(bonus, 30);
        ASSERT_LT(bonus, 60) << "maxLevelBonus itself is never drawn";
        sawMin = sawMin || bonus == 30;
    }
    EXPECT_TRUE(sawMin);
}

TEST_F(GameConfigSOTest, LevelBonusOfALateLevelStopsAtTheLargestCoinTotal) {
    GameConfigSO config;
    config.minLevelBonus = 900'000'000;
    // Limits one apart leave a single possible draw, 900 000 000, which makes the results below
    // exact.
    config.maxLevelBonus = 900'000'001;
    auto* userData = engine::GameObject::Create("UserData")->AddComponent<Brasswing::UserDataHandler>();
    userData->curLevelId = 1;
    EXPECT_EQ(config.LevelBonus(), 1'800'000'000) << "level 2 still fits";
    userData->curLevelId = 2;
    EXPECT_EQ(config.LevelBonus(), 2'147'483'647) << "2 700 000 000 does not: no wrap to a negative bonus";
}

}  // namespace
}  // namespace Corvane
