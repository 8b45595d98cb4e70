/*
 * Checks which level numbers count as unlocked for a given save document, and how such a list is
 * written as text. The first test builds a fresh five-level catalog for each case and hands it
 * over with the raw document, so no save file is involved. Whole lists are compared, which makes
 * the order of the numbers part of the result.
 */
#include "app/UnlockedLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::Brasswing::CatalogAssets;

// Level numbers start at 1 while the list starts at 0, so "l0" is level 1 and "l4" is level 5.
CatalogAssets FiveLevels(bool testingMode) {
    CatalogAssets catalog;
    catalog.levelManager = std::make_shared<Corvane::Brasswing::LevelManagerSO>();
    catalog.levelManager->waveControllers = {"l0", "l1", "l2", "l3", "l4"};
    catalog.gameConfig = std::make_shared<Corvane::GameConfigSO>();
    catalog.gameConfig->testingModeEnable = testingMode;
    return catalog;
}

TEST(UnlockedLevelsTest, ReadsTheLevelsAsTheStartUpWouldSetThemUp) {
    // A record decides for its own level. A level without one is open if it is level 1 or testing
    // mode is on: with records true and false in testing mode, level 2 stays shut and 3 to 5 open,
    // giving 1, 3, 4, 5. Records past the fifth level are ignored, and broken JSON gives the same
    // result as no save.
    const struct {
        const char* what;
        std::string document;
        bool testingMode;
        std::vector<int> unlocked;
    } cases[] = {
        {"no save yet", "", false, {1}},
        {"no save yet, testing build", "", true, {1, 2, 3, 4, 5}},
        {"two won",
         R"({"coin":5,"levelStates":[{"isUnlocked":true},{"isUnlocked":true},{"isUnlocked":true}]})",
         false,
         {1, 2, 3}},
        {"records win over the testing build",
         R"({"levelStates":[{"isUnlocked":true},{"isUnlocked":false}]})",
         true,
         {1, 3, 4, 5}},
        {"a gap in the records",
         R"({"levelStates":[{"isUnlocked":true},{"isUnlocked":false},{"isUnlocked":true}]})",
         false,
         {1, 3}},
        {"more records than levels",
         R"({"levelStates":[{"isUnlocked":true},{"isUnlocked":true},{"isUnlocked":true},{"isUnlocked":true},)"
         R"({"isUnlocked":true},{"isUnlocked":true},{"isUnlocked":true}]})",
         false,
         {1, 2, 3, 4, 5}},
        {"not JSON", "{\"levelStates\": [", false, {1}},
        {"a record of the wrong type", R"({"levelStates":[{"isUnlocked":true},{"isUnlocked":"yes"}]})", false, {1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::UnlockedLevels::InDocument(FiveLevels(c.testingMode), c.document), c.unlocked) << c.what;
    }
}

TEST(UnlockedLevelsTest, DescribesRunsOfLevelsShortly) {
    // Neighbouring numbers join into a range, even when there are just two: 1, 2, 3, 5, 7, 8
    // becomes "1-3, 5, 7-8". An empty list gives a word, not an empty string.
    const struct {
        std::vector<int> numbers;
        const char* text;
    } cases[] = {
        {{}, "none"}, {{1}, "1"}, {{1, 2, 3}, "1-3"}, {{1, 3}, "1, 3"}, {{1, 2, 3, 5, 7, 8}, "1-3, 5, 7-8"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::UnlockedLevels::Describe(c.numbers), c.text);
}

}  // namespace
