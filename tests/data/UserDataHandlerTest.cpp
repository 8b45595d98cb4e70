#include "data/UserDataHandler.h"

#include "data/Pref.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Corvane::Brasswing {
namespace {

class UserDataHandlerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
    }

    // A fresh handler on the same store, as the data scene creates it on each start of the
    // game.
    UserDataHandler* StartGame() {
        std::unique_ptr<engine::Prefs> store = engine::Prefs::SetShared(nullptr);
        RestartRuntime();
        engine::Prefs::SetShared(std::move(store));
        UserDataHandler* handler = engine::GameObject::Create("UserData")->AddComponent<UserDataHandler>();
        handler->OnInit.AddListener([this] { events += "Init "; });
        handler->OnDataLoaded.AddListener([this] { events += "DataLoaded "; });
        handler->OnLocalLoaded.AddListener([this] { events += "LocalLoaded "; });
        events.clear();
        return handler;
    }

    std::string events;
};

TEST_F(UserDataHandlerTest, DocumentListsMembersInOrderWithEmptyEventLists) {
    UserDataHandler* handler = StartGame();
    handler->SaveData();
    EXPECT_EQ(
        Pref::GameData(),
        R"({"sceneName":"","coin":0,"curLevelId":0,"gunSelectedIndex":0,)"
        R"("setting":{"musicVol":0.3,"soundVol":1.0,"isNoAds":false,"isUserRated":false,"isAutoSpawnGun":false,"gameSpeed":1},)"
        R"("levelStates":[],"shieldStat":{"isUnlocked":false,"stat":""},"gunStats":[],"skillStats":[],)"
        R"("questStates":[],"chests":[],"timeActions":[],)"
        R"("OnInit":[],"OnLocalLoaded":[],"OnCloudLoaded":[],"OnDataLoaded":[]})");
}

TEST_F(UserDataHandlerTest, FirstStartPreparesAndSavesAFreshRecord) {
    UserDataHandler* handler = StartGame();
    handler->LoadLocal();
    EXPECT_EQ(events, "Init ");
    EXPECT_FLOAT_EQ(handler->setting.musicVol, 0.55f);
    EXPECT_FLOAT_EQ(handler->setting.soundVol, 1.0f);
    EXPECT_NE(Pref::GameData().find(R"("musicVol":0.55,"soundVol":1.0)"), std::string::npos) << Pref::GameData();
}

TEST_F(UserDataHandlerTest, LaterStartReadsEverythingBack) {
    UserDataHandler* first = StartGame();
    first->coin = 1234;
    first->curLevelId = 3;
    first->gunSelectedIndex = 2;
    first->setting.isAutoSpawnGun = true;
    first->levelStates = {{true}, {true}, {false}};
    first->shieldStat.stat = R"({"level":4})";
    first->UpdateGunData(0, {});
    first->UpdateGunUnlocked(0, true);
    first->UpdateGunStat(0, R"({"id":"gun_00","damage":10.5})");
    first->skillStats = {UpgradeableItemUserData{}};
    first->questStates = {{50, true}, {7, false}};
    first->chests = {{150, 300, {{SkillCollectedType::RainOfMissile, 2}}}};
    first->timeActions = {{"DoubleCoin_time", "1766480000"}};
    first->SaveData();
    const std::string saved = Pref::GameData();
    Pref::SetIsFirstTime(false);

    UserDataHandler* handler = StartGame();
    handler->LoadLocal();
    EXPECT_EQ(events, "DataLoaded LocalLoaded ");
    EXPECT_EQ(engine::JsonRecord::Write(*handler), saved);
    EXPECT_EQ(Pref::GameData(), saved) << "the start-up load writes the same document back";
    ASSERT_EQ(handler->chests.size(), 1u);
    EXPECT_EQ(handler->chests[0].skillBonusList[0].type, SkillCollectedType::RainOfMissile);
    EXPECT_TRUE(handler->IsGunUnlocked(0));
    EXPECT_FALSE(handler->IsLevelUnlocked(2));
}

TEST_F(UserDataHandlerTest, MissingDocumentOnALaterStartKeepsTheCreationValues) {
    Pref::SetIsFirstTime(false);
    UserDataHandler* handler = StartGame();
    handler->LoadLocal();
    EXPECT_EQ(events, "LocalLoaded ") << "nothing was read, so no data-loaded event";
    EXPECT_FLOAT_EQ(handler->setting.musicVol, 0.3f);
    EXPECT_FALSE(Pref::GameData().empty());
}

struct UnreadableCase {
    const char* name;
    std::string document;
    // What the log names as the problem.
    const char* problem;
    int coin;
    int curLevelId;
};

class UserDataHandlerUnreadableTest : public UserDataHandlerTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UserDataHandlerUnreadableTest, KeepsACopyAndGoesOnWithWhatCouldBeRead) {
    const UnreadableCase& c = GetParam();
    Pref::SetIsFirstTime(false);
    Pref::SetGameData(c.document);
    UserDataHandler* handler = StartGame();
    engine::LogCapture log;
    handler->LoadLocal();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.problem))
        << (log.Lines().empty() ? "" : log.Lines()[0].text.substr(0, 300));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameDataBackup"));
    EXPECT_TRUE(engine::Prefs::Shared().GetString(Pref::GameDataBackupKey) == c.document) << "kept byte for byte";
    EXPECT_EQ(handler->coin, c.coin);
    EXPECT_EQ(handler->curLevelId, c.curLevelId);
    EXPECT_EQ(Pref::GameData(), engine::JsonRecord::Write(*handler)) << "the game saves what it could read";
    EXPECT_TRUE(engine::Prefs::Shared().GetString(Pref::GameDataBackupKey) == c.document)
        << "the save does not touch the copy";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataHandlerUnreadableTest,
    testing::Values(UnreadableCase{"Truncated", R"({"coin":500,"curLevelId":4,"levelSta)", "invalid JSON", 0, 0},
                    UnreadableCase{"Garbage", "\x01\x02garbage", "invalid JSON", 0, 0},
                    UnreadableCase{"NotAnObject", "[1,2,3]", "(root): expected object, got array", 0, 0},
                    UnreadableCase{"WrongMemberType", R"({"coin":"lots","curLevelId":4})",
                                   "coin: expected integer, got string", 0, 4},
                    UnreadableCase{"WrongElementType",
                                   R"({"coin":70,"gunStats":[{"isUnlocked":true},{"isUnlocked":"yes"}]})",
                                   "gunStats[1].isUnlocked: expected boolean, got string", 70, 0},
                    UnreadableCase{"WrongListType", R"({"coin":70,"chests":{"openPrice":1}})",
                                   "chests: expected array, got object", 70, 0},
                    // Each of these stopped the game at every start, or replaced the progress.
                    UnreadableCase{"CoinPastADouble", R"({"coin":1e999,"curLevelId":6})",
                                   "coin: invalid JSON at line 1, column 13: number overflow parsing '1e999'", 0, 0},
                    UnreadableCase{"DeeplyNestedMember",
                                   R"({"curLevelId":6,"setting":)" + std::string(100000, '[') + "1" +
                                       std::string(100000, ']') + R"(,"coin":5})",
                                   "nested deeper than 64 levels", 0, 0},
                    UnreadableCase{"OverTheSizeCap", std::string((4u << 20) + 1, '['),
                                   "the document is 4194305 bytes, more than the 4194304 allowed", 0, 0}),
    [](const testing::TestParamInfo<UnreadableCase>& param) { return std::string(param.param.name); });

TEST_F(UserDataHandlerTest, PartlyReadableListKeepsElementsAtTheirIds) {
    Pref::SetIsFirstTime(false);
    Pref::SetGameData(R"({"gunStats":[{"isUnlocked":true},7,{"isUnlocked":true,"stat":"{}"}]})");
    UserDataHandler* handler = StartGame();
    engine::LogCapture log;
    handler->LoadLocal();
    ASSERT_EQ(handler->gunStats.size(), 3u);
    EXPECT_TRUE(handler->IsGunUnlocked(0));
    EXPECT_FALSE(handler->IsGunUnlocked(1));
    EXPECT_EQ(handler->GetGunData(2)->stat, "{}");
}

// Every record is written with all its members: 90 000 empty chests read from 270 kB
// write out as 4.6 MB, which the next start would refuse and lose whole.
TEST_F(UserDataHandlerTest, SaveThatWouldGrowPastWhatAStartReadsKeepsTheLastDocument) {
    std::string document = R"({"coin":77,"chests":[{})";
    for (int chest = 1; chest < 90000; ++chest) document += ",{}";
    document += "]}";
    Pref::SetIsFirstTime(false);
    Pref::SetGameData(document);
    UserDataHandler* handler = StartGame();
    engine::LogCapture log;
    handler->LoadLocal();
    EXPECT_EQ(handler->coin, 77);
    EXPECT_EQ(Pref::GameData(), document) << "the stored document is left as it was";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The game could not be saved: the progress is"));

    handler->chests.resize(3);
    handler->SaveData();
    EXPECT_NE(Pref::GameData().find(R"("coin":77)"), std::string::npos) << "a document of normal size is saved";
}

TEST_F(UserDataHandlerTest, LaterBadDocumentDoesNotReplaceAnEarlierCopy) {
    engine::Prefs::Shared().SetString(Pref::GameDataBackupKey, "older");
    Pref::SetIsFirstTime(false);
    Pref::SetGameData("{bad");
    engine::LogCapture log;
    StartGame()->LoadLocal();
    EXPECT_EQ(engine::Prefs::Shared().GetString(Pref::GameDataBackupKey), "older");
    EXPECT_EQ(engine::Prefs::Shared().GetString("GameDataBackup2"), "{bad");

    Pref::SetGameData("{bad");
    EXPECT_EQ(Pref::KeepUnreadableGameData(), "GameDataBackup2") << "the same text is kept once";
    EXPECT_FALSE(engine::Prefs::Shared().HasKey("GameDataBackup3"));
}

TEST_F(UserDataHandlerTest, IndexedAccessAppendsPastTheEndAndIgnoresNegativeIds) {
    UserDataHandler* handler = StartGame();
    handler->questStates = {{1, false}, {2, false}};
    handler->UpdateQuestData(5, {9, true});
    ASSERT_EQ(handler->questStates.size(), 3u);
    EXPECT_EQ(handler->questStates[2].amount, 9) << "an id past the end appends at the end";
    handler->UpdateQuestData(-1, {8, true});
    EXPECT_EQ(handler->questStates.size(), 3u);
    handler->UpdateQuestData(0, {4, true});
    EXPECT_EQ(handler->GetQuestData(0)->amount, 4);

    EXPECT_EQ(handler->GetQuestData(-1), nullptr);
    EXPECT_EQ(handler->GetQuestData(3), nullptr);
    EXPECT_EQ(handler->GetLevelData(0), nullptr);
    EXPECT_EQ(handler->CurLvData(), nullptr);
    EXPECT_FALSE(handler->IsLevelUnlocked(0));
    EXPECT_FALSE(handler->IsGunUnlocked(-1));

    handler->UpdateGunUnlocked(0, true);
    handler->UpdateGunStat(0, "{}");
    EXPECT_TRUE(handler->gunStats.empty()) << "field updates never create elements";

    handler->UpdateLevelData(0, {true});
    handler->UpdateLevelUnlocked(1, true);
    EXPECT_TRUE(handler->IsLevelUnlocked(0));
    EXPECT_EQ(handler->CurLvData(), &handler->levelStates[0]);

    handler->UpdateShieldData({{true}, "{\"level\":2}"});
    EXPECT_EQ(handler->GetShieldData()->stat, "{\"level\":2}");
    handler->UpdateChest(0, {10, 20, {}});
    EXPECT_EQ(handler->chests.size(), 1u);
}

TEST_F(UserDataHandlerTest, IsEnoughCoinComparesWithTheTotal) {
    UserDataHandler* handler = StartGame();
    handler->coin = 300;
    EXPECT_TRUE(handler->IsEnoughCoin(300));
    EXPECT_FALSE(handler->IsEnoughCoin(301));
}

// The same starts on a store in a temp folder, edited behind the game's back through
// SQLite as a damaged disk or another program would.
class UserDataHandlerStoreTest : public UserDataHandlerTest {
protected:
    void SetUp() override {
        UserDataHandlerTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-userdata-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        engine::Prefs::SetShared(engine::Prefs::Open(m_folder));
    }
    void TearDown() override {
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        std::filesystem::remove_all(m_folder);
        UserDataHandlerTest::TearDown();
    }

    void Execute(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((m_folder / engine::Prefs::FileName).c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }
    // "typeof:hex" of the value under the key, or "missing".
    std::string Exactly(const std::string& key) {
        sqlite3* db = nullptr;
        sqlite3_open((m_folder / engine::Prefs::FileName).c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT typeof(value) || ':' || hex(value) FROM prefs WHERE key = ?1", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value = "missing";
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

private:
    std::filesystem::path m_folder;
};

// The first-run flag can be lost by a damaged store or still be set after a first start
// that was cut short; the player on level 6 must not go back to level 1 either way.
TEST_F(UserDataHandlerStoreTest, ThePlayersDocumentIsLoadedWhateverTheFirstRunFlagSays) {
    const std::string document = R"({"coin":4200,"curLevelId":6,"levelStates":[{"isUnlocked":true}]})";
    const char* flags[] = {"DELETE FROM prefs WHERE key = 'IsFirstTime'",
                           "INSERT OR REPLACE INTO prefs VALUES ('IsFirstTime', 1)",
                           "INSERT OR REPLACE INTO prefs VALUES ('IsFirstTime', 'yes')",
                           "INSERT OR REPLACE INTO prefs VALUES ('IsFirstTime', x'01')"};
    for (const char* flag : flags) {
        Pref::SetGameData(document);
        Execute(flag);
        UserDataHandler* handler = StartGame();
        handler->LoadLocal();
        EXPECT_EQ(events, "DataLoaded LocalLoaded ") << flag;
        EXPECT_EQ(handler->coin, 4200) << flag;
        EXPECT_EQ(handler->curLevelId, 6) << flag;
        EXPECT_NE(Pref::GameData().find(R"("coin":4200,"curLevelId":6)"), std::string::npos) << flag;
    }
}

TEST_F(UserDataHandlerStoreTest, OnlyAStoreWithoutADocumentRunsTheFirstStart) {
    const struct {
        const char* store;
        const char* events;
    } cases[] = {
        {"DELETE FROM prefs", "Init "},
        {"DELETE FROM prefs; INSERT INTO prefs VALUES ('GameData', '')", "Init "},
        {"DELETE FROM prefs; INSERT INTO prefs VALUES ('IsFirstTime', 0)", "LocalLoaded "},
    };
    for (const auto& c : cases) {
        Execute(c.store);
        UserDataHandler* handler = StartGame();
        handler->LoadLocal();
        EXPECT_EQ(events, c.events) << c.store;
    }
}

// A 50 MB document of '[' once took seconds and gigabytes at every start; now it is refused
// by its size and moved out of the store, where every look-up near it read all of it.
TEST_F(UserDataHandlerStoreTest, ADocumentTooLargeForASaveIsRefusedAndMovedToAPrivateFile) {
    const std::string huge((5u << 20), '[');
    Pref::SetIsFirstTime(false);
    Pref::SetGameData(huge);
    UserDataHandler* handler = StartGame();
    engine::LogCapture log;
    handler->LoadLocal();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the document is 5242880 bytes, more than the 4194304 allowed"));
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Prefs::Shared().File().parent_path()))
        if (entry.path().filename().string().rfind("prefs.sqlite.GameData-", 0) == 0) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kept[0].string()));
    std::ifstream in(kept[0], std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == huge) << "kept byte for byte";
    struct stat info {};
    ASSERT_EQ(::stat(kept[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(engine::Prefs::Shared().HasKey(Pref::GameDataBackupKey));
    EXPECT_EQ(Pref::GameData(), engine::JsonRecord::Write(*handler));
}

// A document of the wrong kind once counted as missing, and the defaults were saved over it.
TEST_F(UserDataHandlerStoreTest, ADocumentStoredAsABlobOrANumberIsKeptAsideExactly) {
    const struct {
        const char* value;
        const char* problem;
    } cases[] = {
        {"x'7B22636F696E223A353030307D'", "stored as a blob, not as text"},
        {"4200", "stored as an integer, not as text"},
        {"2.5", "stored as a real number, not as text"},
    };
    for (const auto& c : cases) {
        Execute(std::string("DELETE FROM prefs; INSERT INTO prefs VALUES ('GameData', ") + c.value + ")");
        const std::string stored = Exactly("GameData");
        UserDataHandler* handler = StartGame();
        engine::LogCapture log;
        handler->LoadLocal();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.problem)) << c.value;
        EXPECT_EQ(Exactly(std::string(Pref::GameDataBackupKey)), stored) << "same kind, same bytes";
        EXPECT_EQ(events, "LocalLoaded ") << "not a first run: " << c.value;
        EXPECT_EQ(Pref::GameData(), engine::JsonRecord::Write(*handler)) << "the game goes on and saves";
    }
}

}  // namespace
}  // namespace Corvane::Brasswing

namespace Corvane::Brasswing {
namespace {

// The player keeps playing on a disk that fills up: the game says once that it cannot save,
// the store keeps the last save, and the next save after room is made goes through.
TEST_F(UserDataHandlerTest, AFullDiskIsSaidOnceAndTheNextSaveWithRoomGoesThrough) {
    test::SmallDisk disk(512);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Problem();
    engine::Prefs::SetShared(engine::Prefs::Open(disk.Path()));
    UserDataHandler* handler = StartGame();
    handler->LoadLocal();
    handler->CreditCoins(100);
    handler->SaveData();
    disk.FillUp();

    engine::LogCapture log;
    for (int purchase = 0; purchase < 5; ++purchase) {
        handler->SpendCoins(10);
        handler->SaveData();
    }
    EXPECT_EQ(handler->coin, 50) << "the game goes on";
    int saidSo = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("The game could not be saved") != std::string::npos) ++saidSo;
    EXPECT_EQ(saidSo, 1) << "five saves failed";
    const auto storedCoins = [&] {
        const std::unique_ptr<engine::Prefs> reader = engine::Prefs::Open(disk.Path());
        return nlohmann::json::parse(reader->GetString(engine::Prefs::DocumentKey)).at("coin").get<int>();
    };
    disk.MakeRoom();
    EXPECT_EQ(storedCoins(), 100) << "the last good save is kept";

    handler->SaveData();
    EXPECT_EQ(storedCoins(), 50);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "The game is saved again."));
}

}  // namespace
}  // namespace Corvane::Brasswing
