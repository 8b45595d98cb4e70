/*
 * Checks that saved quest progress still fits the quest list, and that the list itself is sound.
 * Progress is stored by position, so a record belongs to the quest at the same index. The first
 * fixture starts the data scene on handwritten records that are too few, too many or negative. The
 * second edits a copy of the project's quests.json and compares the loader's error text, since a
 * list whose ids and places disagree would attach progress to the wrong quests.
 */
#include "data/CatalogLoader.h"
#include "data/Pref.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/JsonRecord.h"
#include "tests/progression/ProgressionTestKit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace Corvane::Brasswing {
namespace {

namespace fs = std::filesystem;

// A later start on a save whose quest records were written by hand: amounts in order.
class SavedQuestsTest : public test_kit::DataSceneFixture {
protected:
    // Writes a save holding coins and unclaimed quest records, then starts the scene on it. The
    // first-time flag must be off before StartData, or the handwritten save would not be the one
    // loaded.
    void StartWithSavedQuests(const std::vector<int>& amounts) {
        engine::Json questStates = engine::Json::array();
        for (const int amount : amounts) questStates.push_back({{"amount", amount}, {"isClaimed", false}});
        Pref::SetIsFirstTime(false);
        Pref::SetGameData(engine::Json{{"coin", 10}, {"questStates", questStates}}.dump());
        StartData();
    }

    // Taken from the loaded assets, so the tests keep working when quests are added to the
    // project.
    int QuestCount() const { return static_cast<int>(assets->catalog.questGroup->quests.size()); }
};

// Models a save from a time with fewer quests: the two saved counters stay at indexes 0 and 1, and
// the rest is filled up with records at 0.
TEST_F(SavedQuestsTest, AShortListKeepsItsProgressAndGainsFreshRecords) {
    StartWithSavedQuests({3, 7});
    ASSERT_EQ(static_cast<int>(objects.saveData->questStates.size()), QuestCount());
    EXPECT_EQ(Progress(0).amount, 3);
    EXPECT_EQ(Progress(1).amount, 7);
    for (int id = 2; id < QuestCount(); ++id) EXPECT_EQ(Progress(id).amount, 0) << id;
}

TEST_F(SavedQuestsTest, ALongListKeepsItsExtraRecordsUnusedAndSaysSo) {
    std::vector<int> amounts(static_cast<std::size_t>(QuestCount()), 1);
    amounts.push_back(99);
    amounts.push_back(98);
    engine::LogCapture log;
    StartWithSavedQuests(amounts);
    ASSERT_EQ(static_cast<int>(objects.saveData->questStates.size()), QuestCount() + 2);
    EXPECT_EQ(objects.saveData->questStates.back().amount, 98) << "kept for a build that has those quests";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "extra ones are kept unused"));
    // The listed quests all hold 1 here, so a count of 0 also relies on none of them being
    // complete at 1. The extra 99 and 98 must not be looked up at all.
    EXPECT_EQ(objects.catalog->QuestClaimableCounting(), 0) << "extra records belong to no quest";
    events.clear();
    objects.catalog->UpdateQuests(QuestType::OpenChest, 1, true);
    EXPECT_EQ(objects.saveData->questStates.back().amount, 98);
}

// Only the bad record is corrected: -40 becomes 0 while the 2 beside it stays. The error names the
// original value, which is no longer in the data afterwards.
TEST_F(SavedQuestsTest, ANegativeSavedCounterCountsFromZero) {
    engine::LogCapture log;
    StartWithSavedQuests({-40, 2});
    EXPECT_EQ(Progress(0).amount, 0);
    EXPECT_EQ(Progress(1).amount, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved progress of quest 0 is negative (-40)"));
}

// The quest list of a copy of the project's assets, changed by each case.
class QuestAssetTest : public ::testing::Test {
protected:
    // Applies a change to the quest array in a temporary copy of the assets and loads the catalog
    // from there. Returns "loaded" on success, or the asset error's message. Other exceptions are
    // not caught and fail the test.
    std::string LoadError(const std::function<void(engine::Json&)>& change) {
        test::TempFolder folder;
        fs::copy(test_kit::ProjectAssetFolder(), folder.path(), fs::copy_options::recursive);
        engine::Json quests = engine::Json::parse(std::ifstream(folder / "quests.json"));
        change(quests["quests"]);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(folder / "quests.json") << quests.dump(2);
        try {
            CatalogLoader::Load(folder.path());
        } catch (const engine::AssetError& error) {
            std::string message = error.what();
            const std::string prefix = (folder / "").string();
            // Searching from position 0 only matches a prefix at the very start. Removing it makes
            // the message independent of where the temporary folder lies.
            if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
            return message;
        }
        return "loaded";
    }
};

// An id must be unique and equal to its index. Setting quests[3] to id 2 breaks both rules, and
// the duplicate is what gets reported. Removing the first quest leaves id 1 at place 0, which
// breaks only the second rule. The unchanged list comes first to show that the copy itself loads.
TEST_F(QuestAssetTest, EveryQuestCarriesItsOwnPlaceAsItsId) {
    const struct {
        const char* what;
        std::function<void(engine::Json&)> change;
        std::string message;
    } cases[] = {
        {"the project's list", [](engine::Json&) {}, "loaded"},
        {"a duplicate id", [](engine::Json& q) { q[3]["id"] = 2; },
         "quests.json: quests[3].id: duplicate quest id \"2\" (also at quests[2])"},
        {"a copied quest", [](engine::Json& q) { q.insert(q.begin() + 1, q[0]); },
         "quests.json: quests[1].id: duplicate quest id \"0\" (also at quests[0])"},
        {"a removed quest", [](engine::Json& q) { q.erase(q.begin()); },
         "quests.json: quests[0].id: must be 0, the quest's place in the list (saved progress is kept by it), got 1"},
        {"no id", [](engine::Json& q) { q[4].erase("id"); }, "quests.json: quests[4].id: missing field"},
        {"an id that is no number", [](engine::Json& q) { q[0]["id"] = "first"; },
         "quests.json: quests[0].id: expected integer, got string"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadError(c.change), c.message) << c.what;
}

}  // namespace
}  // namespace Corvane::Brasswing
