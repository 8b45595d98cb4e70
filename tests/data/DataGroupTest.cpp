/*
 * Tests the rules between the catalog, the player's save data and the stored preferences:
 * first-run gifts, purchases, upgrades, quests, level choice and restarts. StartGame() builds a
 * new world over the kept store, runs one frame so that the start-up happens, and then begins to
 * record events. The string events collects posted actions and the notes of callbacks in one
 * sequence, so a single comparison checks both what happened and in which order. Pointers into
 * assets belong to one start and have to be fetched again after the next.
 */
#include "data/DataGroup.h"

#include "data/CatalogLoader.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

std::filesystem::path ProjectAssets() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return folder ? std::filesystem::path(folder) : std::filesystem::path("assets");
}

// Has room by default, so purchases are not stopped by the board unless a test sets full.
class FakeBoard : public IBoardSpace {
public:
    bool full = false;
    bool IsAllNodeFull() const override { return full; }
};

// Both volumes start at -1, so a test can tell a volume that was never set from one set to 0.
class FakeAudio : public IAudioSettings {
public:
    float musicVolume = -1.0f;
    float soundVolume = -1.0f;
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetSoundVolume(float volume) override { soundVolume = volume; }
};

// Counts calls besides keeping the value, because false could mean either "set to false" or "never
// set".
class FakeAds : public IAdsSettings {
public:
    int calls = 0;
    bool isNoAds = false;
    void SetIsNoAds(bool value) override {
        ++calls;
        isNoAds = value;
    }
};

// Can be bought as it stands. A test takes away the stat or the coins to reach the refusals, and
// timeActionsStarted shows whether the effect was started.
class FakeBooster : public IBuyableBooster {
public:
    bool hasStat = true;
    int price = 300;
    int timeActionsStarted = 0;
    bool HasBoosterStat() const override { return hasStat; }
    int BoosterPrice() const override { return price; }
    void SetTimeAction() override { ++timeActionsStarted; }
};

// Each StartGame() is a fresh process on the same store: a new world, the authored catalog
// read again from the project's assets, and the catalog's start-up run by its first frame.
class DataGroupTest : public test::HeadlessTest {
protected:
    // Each test begins with an empty store in memory, so the first StartGame() is a first run and
    // nothing reaches the disk.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
    }

    // The order matters: the catalog, testing mode, board and audio are in place before
    // RunFrames(1), because that frame runs the start-up which uses them. Recording starts
    // afterwards, so events posted during the start-up do not show up in the expected strings.
    DataGroup* StartGame(bool testingMode = false) {
        RestartOnTheSameStore();
        assets = CatalogLoader::Load(ProjectAssets());
        engine::GameObject* data = engine::GameObject::Create("Data");
        data->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
        saveData = data->AddComponent<UserDataHandler>();
        catalog = data->AddComponent<DataGroup>();
        // The assets are handed over by copy, but their parts are shared, so changes a test makes
        // through assets are seen by the catalog as well.
        catalog->UseCatalog(assets);
        catalog->gameConfig->testingModeEnable = testingMode;
        catalog->InstallBoard(&board);
        catalog->InstallAudio(&audio);
        RunFrames(1);
        RecordEvents();
        return catalog;
    }

    // A new process: the store stays, as the device's storage does.
    void RestartOnTheSameStore() {
        // Takes the store out and owns it here while the runtime is replaced, then puts the same
        // one back. What was saved survives, while objects and components do not.
        std::unique_ptr<engine::Prefs> store = engine::Prefs::SetShared(nullptr);
        RestartRuntime();
        engine::Prefs::SetShared(std::move(store));
    }

    // Subscribes to the actions this suite compares and empties the list. Each action is written
    // as its name and a space, with the id in brackets when the parameter is an int, so buying gun
    // 0 reads "BUY_GUN(0) ".
    void RecordEvents() {
        events.clear();
        for (GameplayAction id : {GameplayAction::BUY_GUN, GameplayAction::UPGRADE_GUN, GameplayAction::UPGRADE_SKILL,
                                  GameplayAction::SKILL_BOOSTER_UPDATE, GameplayAction::BUY_BOOSTER,
                                  GameplayAction::UPDATE_QUEST, GameplayAction::UPDATE_COIN}) {
            ActionManagerExtension::RegisterActionEvent(catalog, id, ActionCallback([this, id](const std::any& param) {
                                                            events += std::string(engine::EnumName(id));
                                                            // The pointer form of any_cast gives null for
                                                            // another or an empty parameter instead of throwing,
                                                            // so actions without an id are simply written
                                                            // without brackets.
                                                            if (const int* gunId = std::any_cast<int>(&param))
                                                                events += "(" + std::to_string(*gunId) + ")";
                                                            events += " ";
                                                        }));
        }
    }

    // The id is the position in the shop's list and is not checked. The pointer is owned by
    // assets, so it must not be kept across another StartGame(), which loads the catalog again.
    GunStatSO* Gun(int id) { return assets.gunShop->gunStats[static_cast<std::size_t>(id)].get(); }
    // Finds the authored skill by type, since its place in the list is up to the asset file. Gives
    // null if no skill has the type.
    PassiveSkillSO* Skill(PassiveSkillType type) {
        for (const auto& skill : assets.skillShop->skillStats)
            if (skill->type == type) return skill.get();
        return nullptr;
    }
    // The position is the id that save records and UpgradeSkill() use; -1 means that the type is
    // not in the list.
    int SkillId(PassiveSkillType type) {
        const auto& skills = assets.skillShop->skillStats;
        for (std::size_t i = 0; i < skills.size(); ++i)
            if (skills[i]->type == type) return static_cast<int>(i);
        return -1;
    }
    // Success and failure callbacks that note themselves in the event list.
    DataGroup::Callback Note(const std::string& what) {
        // Writes into the same string as the recorded actions, which makes the order between a
        // callback and an event visible. The trailing space matches the format used there.
        return [this, what] { events += what + " "; };
    }

    CatalogAssets assets;
    UserDataHandler* saveData = nullptr;
    DataGroup* catalog = nullptr;
    FakeBoard board;
    FakeAudio audio;
    std::string events;
};

// A first run creates one save record per catalog entry and unlocks just the first level, gun and
// skill.
TEST_F(DataGroupTest, FirstStartGivesEveryCatalogEntryARecordAndTheFirstRunGifts) {
    StartGame();
    // The 500 coins of the chest are not counted here: the chest is granted unopened, so the purse
    // holds the starting coins alone.
    EXPECT_EQ(saveData->coin, catalog->gameConfig->startingCoin);
    ASSERT_EQ(saveData->levelStates.size(), assets.levelManager->waveControllers.size());
    ASSERT_EQ(saveData->gunStats.size(), assets.gunShop->gunStats.size());
    ASSERT_EQ(saveData->skillStats.size(), assets.skillShop->skillStats.size());
    ASSERT_EQ(saveData->questStates.size(), assets.questGroup->quests.size());
    for (std::size_t i = 0; i < saveData->levelStates.size(); ++i)
        EXPECT_EQ(saveData->levelStates[i].isUnlocked, i == 0) << "level " << i;
    for (std::size_t i = 0; i < saveData->gunStats.size(); ++i) {
        EXPECT_EQ(saveData->gunStats[i].isUnlocked, i == 0) << "gun " << i;
        EXPECT_EQ(saveData->gunStats[i].stat, "");
    }
    for (std::size_t i = 0; i < saveData->skillStats.size(); ++i)
        EXPECT_EQ(saveData->skillStats[i].isUnlocked, i == 0) << "skill " << i;

    // The size checks use ASSERT because the lines after them index into the lists; going on with
    // a short list would read past its end.
    ASSERT_EQ(saveData->chests.size(), 1u);
    const ChestUserData& chest = saveData->chests[0];
    EXPECT_EQ(chest.openPrice, 0);
    EXPECT_EQ(chest.coinsBonus, 500);
    ASSERT_EQ(chest.skillBonusList.size(), 2u);
    EXPECT_EQ(chest.skillBonusList[0].type, SkillCollectedType::RainOfMissile);
    EXPECT_EQ(chest.skillBonusList[1].type, SkillCollectedType::FreezeAllEnemy);
    EXPECT_EQ(chest.skillBonusList[1].bonusAmount, 1);

    EXPECT_FALSE(Pref::IsFirstTime());
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.55f) << "settings are applied at start-up";
    EXPECT_FLOAT_EQ(audio.soundVolume, 1.0f);
    // Looks into the stored text and not into saveData, which would be right in memory even if
    // nothing had been saved.
    EXPECT_NE(Pref::GameData().find("\"coin\":" + std::to_string(saveData->coin)), std::string::npos)
        << "the start-up ends with a save";
}

// A kill right after the first-run flag is stored must not cost the player the first-run
// coins and chest: the flag may only be stored once a document holding them is.
TEST_F(DataGroupTest, FirstRunFlagIsStoredOnlyAfterTheGrantIsSaved) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-datagroup-XXXXXX").string();
    // mkdtemp() replaces the X characters with a unique ending and creates the folder. It writes
    // into the string it is given, so pattern cannot be const.
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    // This test needs a store on disk, because a second connection has to watch the writes.
    // Opening it first also creates the prefs table that the triggers below refer to.
    engine::Prefs::SetShared(engine::Prefs::Open(folder));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / engine::Prefs::FileName).c_str(), &db), SQLITE_OK);
    // Notes the stored document at the moment the flag is written.
    const char* watch =
        "CREATE TABLE flagWritten (document TEXT);"
        "CREATE TRIGGER flagInserted AFTER INSERT ON prefs WHEN NEW.key = 'IsFirstTime' BEGIN "
        "  INSERT INTO flagWritten SELECT value FROM prefs WHERE key = 'GameData'; END;"
        "CREATE TRIGGER flagUpdated AFTER UPDATE ON prefs WHEN NEW.key = 'IsFirstTime' BEGIN "
        "  INSERT INTO flagWritten SELECT value FROM prefs WHERE key = 'GameData'; END;";
    ASSERT_EQ(sqlite3_exec(db, watch, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);

    StartGame();
    ASSERT_FALSE(Pref::IsFirstTime());
    std::vector<std::string> documents;
    sqlite3_exec(
        db, "SELECT document FROM flagWritten",
        [](void* out, int, char** values, char**) {
            // Runs once per row. A row is null if no document was stored when the flag was
            // written; it becomes an empty text, which fails the checks below with a readable
            // message.
            static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
            return 0;
        },
        &documents, nullptr);
    sqlite3_close(db);
    // Replaces the store on disk before its folder is deleted, so that its files are no longer in
    // use.
    engine::Prefs::SetShared(engine::Prefs::InMemory());
    std::filesystem::remove_all(folder);
    // One row means that the flag was written exactly once during the start.
    ASSERT_EQ(documents.size(), 1u);
    // The comma after the number matters: without it a search for 500 would also be satisfied by
    // 5000.
    EXPECT_NE(documents[0].find("\"coin\":" + std::to_string(catalog->gameConfig->startingCoin) + ","),
              std::string::npos)
        << "stored when the flag went: " << documents[0];
    EXPECT_NE(documents[0].find("\"coinsBonus\":500"), std::string::npos) << "the first chest too";
}

// Testing mode is switched on before the first frame, so the start-up itself grants the coins and
// unlocks every record.
TEST_F(DataGroupTest, TestingModeStartsRichWithEverythingUnlocked) {
    StartGame(true);
    EXPECT_EQ(saveData->coin, 1'000'000);
    for (const auto& level : saveData->levelStates) EXPECT_TRUE(level.isUnlocked);
    for (const auto& gun : saveData->gunStats) EXPECT_TRUE(gun.isUnlocked);
    for (const auto& skill : saveData->skillStats) EXPECT_TRUE(skill.isUnlocked);
}

TEST_F(DataGroupTest, AudioAndAdsInstalledAfterTheStartUpGetTheSavedSettingsAtOnce) {
    StartGame();
    // Changes the loaded settings in memory only, without a save. The late pieces must get these
    // values at the moment they are installed, with no frame run in between.
    saveData->setting.musicVol = 0.2f;
    saveData->setting.soundVol = 0.7f;
    saveData->setting.isNoAds = true;
    FakeAudio lateAudio;
    FakeAds lateAds;
    catalog->InstallAudio(&lateAudio);
    catalog->InstallAds(&lateAds);
    EXPECT_FLOAT_EQ(lateAudio.musicVolume, 0.2f);
    EXPECT_FLOAT_EQ(lateAudio.soundVolume, 0.7f);
    EXPECT_EQ(lateAds.calls, 1);
    EXPECT_TRUE(lateAds.isNoAds);
}

// Repeats the steps of StartGame() by hand, because the test has to look at the moment before the
// first frame, which StartGame() always runs.
TEST_F(DataGroupTest, PiecesInstalledBeforeTheStartUpWaitForTheSaveData) {
    RestartOnTheSameStore();
    assets = CatalogLoader::Load(ProjectAssets());
    engine::GameObject* data = engine::GameObject::Create("Data");
    data->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    saveData = data->AddComponent<UserDataHandler>();
    catalog = data->AddComponent<DataGroup>();
    catalog->UseCatalog(assets);
    FakeAds ads;
    catalog->InstallAds(&ads);
    EXPECT_EQ(ads.calls, 0) << "nothing is loaded yet";
    RunFrames(1);
    // A count of 1 rules out both a missed setting and one applied twice, by the install and again
    // by the start-up.
    EXPECT_EQ(ads.calls, 1) << "applied once, by the start-up";
}

TEST_F(DataGroupTest, LaterStartKeepsProgressAndGrantsNothingAgain) {
    StartGame();
    saveData->coin = 42;
    saveData->levelStates[1].isUnlocked = true;
    // Without this save the changes would exist in memory only and be lost with the restart.
    saveData->SaveData();

    StartGame();
    EXPECT_EQ(saveData->coin, 42);
    EXPECT_TRUE(saveData->levelStates[1].isUnlocked);
    EXPECT_EQ(saveData->chests.size(), 1u);
    // The start-up adds records that are missing, so a second start over complete lists must leave
    // their length alone.
    EXPECT_EQ(saveData->levelStates.size(), assets.levelManager->waveControllers.size()) << "no duplicates";
}

// A lost first-run flag (a damaged store, or a first start cut short before the flag was
// stored) never replaces the player's progress; the first-run gifts still come to a player
// whose document holds no coins, on top of what was loaded.
TEST_F(DataGroupTest, ALostFirstRunFlagKeepsTheProgressAndGiftsOnlyAnEmptyPurse) {
    // With 4200 coins the purse and the single chest stay as they were. With 0 coins the gifts are
    // given again: 500 coins, and a new chest beside the one loaded, which makes 2.
    const struct {
        int coin;
        int coinAfter;
        std::size_t chestsAfter;
    } cases[] = {{4200, 4200, 1}, {0, 500, 2}};
    for (const auto& c : cases) {
        // Each case gets a new store, so the chests of the first case do not count in the second.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        StartGame();
        saveData->coin = c.coin;
        saveData->curLevelId = 2;
        saveData->levelStates[2].isUnlocked = true;
        saveData->SaveData();
        // Deletes just the flag and leaves the document, so the next start takes itself for a
        // first run although progress is stored.
        engine::Prefs::Shared().DeleteKey("IsFirstTime");

        StartGame();
        EXPECT_EQ(saveData->coin, c.coinAfter) << c.coin;
        EXPECT_EQ(saveData->chests.size(), c.chestsAfter) << c.coin;
        EXPECT_EQ(saveData->curLevelId, 2) << c.coin;
        EXPECT_TRUE(saveData->IsLevelUnlocked(2)) << c.coin;
        EXPECT_FALSE(Pref::IsFirstTime()) << c.coin;
    }
}

TEST_F(DataGroupTest, PassiveSkillReducesPricesRoundingHalvesToEven) {
    StartGame();
    const struct {
        float rate;
        // For a price of 50: a rate of 0.25 takes off 12.5 and leaves 37.5, which becomes 38; a
        // rate of 0.27 takes off 13.5 and leaves 36.5, which becomes 36. Rounding halves up would
        // give 37 in the second case.
        int price;
    } cases[] = {{0.0f, 50}, {0.25f, 38}, {0.27f, 36}};
    for (const auto& c : cases) {
        Skill(PassiveSkillType::REDUCE_BUYING_PRICE)->bonusRate = c.rate;
        EXPECT_EQ(catalog->GetRealGunPrice(50, PassiveSkillType::REDUCE_BUYING_PRICE), c.price) << c.rate;
        // A rate lowers only the prices of its own type, so the upgrade price stays at 50 while
        // the buying skill is changed.
        EXPECT_EQ(catalog->GetRealGunPrice(50, PassiveSkillType::REDUCE_UPGRADE_PRICE), 50) << "other type";
    }
}

TEST_F(DataGroupTest, BuyingWithExactlyThePriceSucceedsAndPostsAfterTheCallback) {
    StartGame();
    GunStatSO* gun = Gun(0);
    saveData->coin = gun->buyingPrice;
    // Kept before the purchase, because BuyGun() raises the price in the same object.
    const int price = gun->buyingPrice;
    catalog->BuyGun(0, gun, Note("bought"), Note("failed"));
    EXPECT_EQ(saveData->coin, 0);
    // Coins are taken first, then the caller is told, and the action for other listeners comes
    // last. They can therefore rely on the work of the callback being done.
    EXPECT_EQ(events, "UPDATE_COIN bought BUY_GUN(0) ");
    EXPECT_EQ(gun->buyingPrice, price + gun->buyingPriceUp);
    EXPECT_EQ(saveData->gunStats[0].stat, gun->ToJson()) << "the raised price is saved";
}

// Three refusals that are silent towards the caller: a full board, a locked gun and no board at
// all. Neither callback runs, unlike with too few coins.
TEST_F(DataGroupTest, PurchasesThatCannotHappenChangeNothing) {
    StartGame();
    saveData->coin = 10'000;
    // The stored text still holds the coins from the start-up, since 10000 was set in memory only.
    // A save during a refused purchase would write the new number and break the comparison at the
    // end.
    const std::string before = Pref::GameData();

    board.full = true;
    catalog->BuyGun(0, Gun(0), Note("bought"), Note("failed"));
    board.full = false;
    catalog->BuyGun(1, Gun(1), Note("bought"), Note("failed"));  // gun 1 is still locked
    catalog->InstallBoard<IBoardSpace>(nullptr);                 // no board in this scene
    // Capturing starts after the first two refusals, so the message checked below can come only
    // from the missing board.
    engine::LogCapture log;
    catalog->BuyGun(0, Gun(0), Note("bought"), Note("failed"));
    EXPECT_TRUE(log.Contains("no board is installed")) << "a refused purchase says why";
    EXPECT_EQ(events, "");
    EXPECT_EQ(saveData->coin, 10'000);
    EXPECT_EQ(Pref::GameData(), before);
}

TEST_F(DataGroupTest, NotEnoughCoinsCallsOnlyTheFailure) {
    StartGame();
    // One coin short is the closest case to the exact price that succeeds in the test above.
    saveData->coin = Gun(0)->buyingPrice - 1;
    const int price = Gun(0)->buyingPrice;
    catalog->BuyGun(0, Gun(0), Note("bought"), Note("failed"));
    EXPECT_EQ(events, "failed ");
    EXPECT_EQ(saveData->coin, price - 1);
    EXPECT_EQ(Gun(0)->buyingPrice, price);
}

TEST_F(DataGroupTest, RaisedBuyingPriceSurvivesARestartAndTheUnitsSetUp) {
    StartGame();
    GunStatSO* gun = Gun(0);
    // At level 2 with a step of 10 each purchase adds 20 to the price, so two purchases add 40.
    gun->level = 2;
    gun->buyingPriceUp = 10;
    saveData->coin = 100'000;
    const int price = gun->buyingPrice;
    catalog->BuyGun(0, gun, nullptr, nullptr);
    EXPECT_EQ(gun->buyingPrice, price + 20);
    // Loading overwrites the stat with its saved record. If the raised price had not been saved by
    // the purchase, it would fall back here and the second purchase would end at +20.
    gun->Load(0);  // a bought unit reloads its record when it is set up
    catalog->BuyGun(0, gun, nullptr, nullptr);
    EXPECT_EQ(gun->buyingPrice, price + 40);

    StartGame();
    EXPECT_EQ(Gun(0)->buyingPrice, assets.gunShop->gunStats[0]->buyingPrice) << "authored until loaded";
    // The raise is in the saved record, not in the asset file, so it returns with Load(). The
    // level comes back too, although the test had only set it in memory, because a purchase saves
    // the whole stat.
    Gun(0)->Load(0);
    EXPECT_EQ(Gun(0)->buyingPrice, price + 40);
    EXPECT_EQ(Gun(0)->level, 2);
}

TEST_F(DataGroupTest, GunUpgradeTakesTheReducedPriceAndPostsAfterSuccess) {
    StartGame();
    GunStatSO* gun = Gun(0);
    // The rate takes a quarter off: 130 - 32.5 = 97.5, which becomes 98, so 1000 coins turn into
    // 902. The stored document must show the same number.
    Skill(PassiveSkillType::REDUCE_UPGRADE_PRICE)->bonusRate = 0.25f;
    gun->upgradePrice = 130;
    saveData->coin = 1000;
    catalog->UpgradeGun(0, gun, Note("upgraded"), Note("failed"));
    EXPECT_EQ(saveData->coin, 1000 - 98) << "130 - 32.5 rounded to even";
    EXPECT_EQ(gun->level, 1);
    // The same order as for buying: coins, callback, then the action with the gun's id.
    EXPECT_EQ(events, "UPDATE_COIN upgraded UPGRADE_GUN(0) ");
    EXPECT_EQ(saveData->gunStats[0].stat, gun->ToJson());
    EXPECT_NE(Pref::GameData().find("\"coin\":902"), std::string::npos);
}

// A gun at its maximum, a locked gun and a skill at its maximum are refused without a call to the
// failure callback, which is kept for missing coins.
TEST_F(DataGroupTest, UpgradesAtTheMaximumOrLockedTakeNothing) {
    StartGame();
    saveData->coin = 1'000'000;
    Gun(0)->UpgradeToMax(nullptr);
    PassiveSkillSO* skill = assets.skillShop->skillStats[0].get();
    skill->UpgradeToMax(nullptr);

    catalog->UpgradeGun(0, Gun(0), Note("upgraded"), Note("failed"));
    catalog->UpgradeGun(1, Gun(1), Note("upgraded"), Note("failed"));  // locked
    catalog->UpgradeSkill(0, skill, Note("upgraded"), Note("failed"));
    EXPECT_EQ(events, "");
    EXPECT_EQ(saveData->coin, 1'000'000);
}

// Without a save record the upgrade could never be stored: the player would pay for a level
// that is gone at the next start.
TEST_F(DataGroupTest, SkillUpgradeWithoutASaveRecordTakesNothing) {
    StartGame();
    saveData->coin = 1'000'000;
    PassiveSkillSO* skill = assets.skillShop->skillStats[0].get();
    const std::string before = skill->ToJson();
    // The length of the list is the first id without a record, one past the last valid one.
    // Together with -1 it checks both ends of the range.
    const int missingId = static_cast<int>(saveData->skillStats.size());
    catalog->UpgradeSkill(missingId, skill, Note("upgraded"), Note("failed"));
    catalog->UpgradeSkill(-1, skill, Note("upgraded"), Note("failed"));
    EXPECT_EQ(events, "");
    EXPECT_EQ(saveData->coin, 1'000'000);
    EXPECT_EQ(skill->ToJson(), before);
}

TEST_F(DataGroupTest, SkillUpgradeIsNotReducedAndPostsBoosterUpdateFirst) {
    StartGame();
    const int id = SkillId(PassiveSkillType::REDUCE_UPGRADE_PRICE);
    PassiveSkillSO* skill = Skill(PassiveSkillType::REDUCE_UPGRADE_PRICE);
    // A rate of 0.5 would halve a gun's upgrade price. The coins equal the full skill price, so 0
    // left over shows that the skill was charged without a reduction.
    skill->bonusRate = 0.5f;
    saveData->coin = skill->upgradePrice;
    catalog->UpgradeSkill(id, skill, Note("upgraded"), Note("failed"));
    EXPECT_EQ(saveData->coin, 0);
    EXPECT_EQ(events, "UPDATE_COIN upgraded SKILL_BOOSTER_UPDATE UPGRADE_SKILL ");

    // The purse is empty now, so the same call reaches the failure path and adds only "failed" to
    // the events already listed.
    catalog->UpgradeSkill(id, skill, Note("upgraded"), Note("failed"));
    EXPECT_EQ(events, "UPDATE_COIN upgraded SKILL_BOOSTER_UPDATE UPGRADE_SKILL failed ");
}

TEST_F(DataGroupTest, BoughtPassiveSkillsApplyFromTheNextStart) {
    StartGame();
    const int id = SkillId(PassiveSkillType::GUN_DAMAGE_UP);
    saveData->coin = 1'000'000;
    catalog->UpgradeSkill(id, Skill(PassiveSkillType::GUN_DAMAGE_UP), nullptr, nullptr);
    const float bonus = catalog->GetSkillBonus(PassiveSkillType::GUN_DAMAGE_UP, 100.0f);
    // Makes sure that there is a bonus to compare; otherwise 0 before and 0 after the restart
    // would pass as well.
    ASSERT_GT(bonus, 0.0f);

    StartGame();
    // No Load() is called here: the start-up has to restore the skill by itself.
    EXPECT_FLOAT_EQ(catalog->GetSkillBonus(PassiveSkillType::GUN_DAMAGE_UP, 100.0f), bonus)
        << "restored at start-up, before any shop lists the skill";
}

// A locked level leaves both the choice and the callback untouched. An unlocked one is set,
// reported and saved within the same call.
TEST_F(DataGroupTest, SelectingALevel) {
    StartGame();
    catalog->SelectLevel(nullptr, 3, Note("selected"));
    EXPECT_EQ(events, "") << "level 3 is locked";
    EXPECT_EQ(saveData->curLevelId, 0);

    saveData->levelStates[3].isUnlocked = true;
    catalog->SelectLevel(nullptr, 3, Note("selected"));
    EXPECT_EQ(events, "selected ");
    EXPECT_EQ(saveData->curLevelId, 3);
    EXPECT_NE(Pref::GameData().find("\"curLevelId\":3"), std::string::npos);
}

TEST_F(DataGroupTest, WaveTemplateClampsTheCurrentLevel) {
    StartGame();
    const auto& templates = assets.levelManager->waveControllers;
    const int count = static_cast<int>(templates.size());
    const struct {
        int levelId;
        int expected;
        // The range ends at count - 1. The id count, one past the last level, is the case that
        // reports the maximum and falls back to the last template, while -3 is raised to 0.
        bool isMax;
    } cases[] = {{0, 0, false}, {5, 5, false}, {count - 1, count - 1, false}, {count, count - 1, true}, {-3, 0, false}};
    for (const auto& c : cases) {
        saveData->curLevelId = c.levelId;
        // Has to be asked before CurWaveTemplate(), which writes the clamped id back. Afterwards
        // the id count would have become count - 1, and the answer would be false.
        EXPECT_EQ(catalog->IsMaxGameLevel(), c.isMax) << c.levelId;
        EXPECT_EQ(catalog->CurWaveTemplate(), templates[static_cast<std::size_t>(c.expected)]) << c.levelId;
        EXPECT_EQ(saveData->curLevelId, c.expected) << "the clamped level is stored back";
    }
}

TEST_F(DataGroupTest, BuyingABooster) {
    StartGame();
    FakeBooster booster;
    // Of the three refused calls only this one, with 299 coins for a price of 300, reports a
    // failure. A null booster and one without a stat do nothing, even with enough coins.
    saveData->coin = booster.price - 1;
    catalog->BuyBooster(&booster, Note("bought"), Note("failed"));
    catalog->BuyBooster(nullptr, Note("bought"), Note("failed"));
    booster.hasStat = false;
    saveData->coin = booster.price;
    catalog->BuyBooster(&booster, Note("bought"), Note("failed"));
    EXPECT_EQ(events, "failed ");

    booster.hasStat = true;
    catalog->BuyBooster(&booster, Note("bought"), Note("failed"));
    EXPECT_EQ(events, "failed UPDATE_COIN bought BUY_BOOSTER ");
    EXPECT_EQ(saveData->coin, 0);
    // Across four calls with a booster and one with null the effect starts once, for the purchase
    // that was paid.
    EXPECT_EQ(booster.timeActionsStarted, 1);
    EXPECT_NE(Pref::GameData().find("\"coin\":0"), std::string::npos);
}

TEST_F(DataGroupTest, QuestsOfATypeAdvanceTogetherAndAreClaimedOnce) {
    StartGame();
    // Two quests count kills with different goals, so one update can complete the first and leave
    // the second under way.
    const std::vector<int> kills = catalog->GetQuestIds(QuestType::EnemyKill);
    ASSERT_EQ(kills.size(), 2u);
    Quest* small = assets.questGroup->quests[static_cast<std::size_t>(kills[0])].get();
    Quest* large = assets.questGroup->quests[static_cast<std::size_t>(kills[1])].get();
    EXPECT_EQ(small->GetQuestDesctiption(small->type), "Kill " + std::to_string(small->amountRequired) + " Enemies");

    // With true as the last argument the amount is added to each quest of the type. A single event
    // is posted for the whole update, not one per quest.
    catalog->UpdateQuests(QuestType::EnemyKill, small->amountRequired, true);
    EXPECT_EQ(events, "UPDATE_QUEST ");
    EXPECT_TRUE(small->IsCompleted(kills[0]));
    EXPECT_FALSE(large->IsCompleted(kills[1]));
    EXPECT_EQ(saveData->questStates[static_cast<std::size_t>(kills[1])].amount, small->amountRequired);
    EXPECT_EQ(catalog->QuestClaimableCounting(), 1);

    const int coins = saveData->coin;
    catalog->ClaimAQuest(large, kills[1], Note("claimed"));
    EXPECT_EQ(events, "UPDATE_QUEST ") << "an incomplete quest cannot be claimed";
    catalog->ClaimAQuest(small, kills[0], Note("claimed"));
    // The repeated claim must add neither coins nor events; the strings and the coin count below
    // cover both.
    catalog->ClaimAQuest(small, kills[0], Note("claimed"));
    EXPECT_EQ(events, "UPDATE_QUEST UPDATE_COIN claimed UPDATE_QUEST ");
    EXPECT_EQ(saveData->coin, coins + small->bonus);
    // A claimed quest is still completed, but it no longer counts as claimable.
    EXPECT_EQ(catalog->QuestClaimableCounting(), 0);

    catalog->UpdateQuests(QuestType::EnemyKill, 1, true);
    EXPECT_EQ(saveData->questStates[static_cast<std::size_t>(kills[0])].amount, small->amountRequired + 1)
        << "a claimed quest keeps counting";
}

TEST_F(DataGroupTest, AbsoluteQuestUpdatesNeverLowerACounter) {
    StartGame();
    const int id = catalog->GetQuestIds(QuestType::WavePassed)[0];
    // A reference into the save data, so it shows what UpdateQuests() writes without another
    // lookup.
    QuestUserData& progress = saveData->questStates[static_cast<std::size_t>(id)];
    progress.amount = 5;
    // With false the number is an absolute value that only replaces a smaller one: 3 leaves 5 as
    // it is, but raises 1 to 3. Replaying an early wave therefore costs no progress.
    catalog->UpdateQuests(QuestType::WavePassed, 3, false);
    EXPECT_EQ(progress.amount, 5);
    progress.amount = 1;
    catalog->UpdateQuests(QuestType::WavePassed, 3, false);
    EXPECT_EQ(progress.amount, 3);

    assets.questGroup->quests.clear();
    // The updates above have posted events of their own, which have to go before the check for
    // silence.
    events.clear();
    catalog->UpdateQuests(QuestType::WavePassed, 3, true);
    EXPECT_EQ(events, "") << "no quest of the type, no event";
}

TEST_F(DataGroupTest, ShieldRecordIsSavedAndRestoredWithItsOwnPicture) {
    StartGame();
    ShieldStatSO& shield = *assets.shield;
    // Both callbacks may be left out. Each upgrade writes the record itself, so the test needs no
    // SaveData() before the restart.
    shield.Upgrade(nullptr, nullptr);
    shield.Upgrade(nullptr, nullptr);
    EXPECT_FALSE(saveData->shieldStat.isUnlocked);
    EXPECT_EQ(saveData->shieldStat.stat, shield.ToJson());

    StartGame();
    // The picture belongs to the asset and not to the progress: loading restores level 2 but keeps
    // the name set here. The shield is reached through assets again, because the reference from
    // above belongs to the earlier start.
    assets.shield->thumb = "shield_v2";
    assets.shield->Load();
    EXPECT_EQ(assets.shield->level, 2);
    EXPECT_EQ(assets.shield->thumb, "shield_v2");
}

TEST_F(DataGroupTest, UnreadableStoredRecordIsReportedAndLeavesTheAuthoredValues) {
    StartGame();
    // Cut off in the middle and with text where a number belongs, so the record cannot be parsed.
    saveData->gunStats[0].stat = R"({"level":"max","damage":)";
    const std::string authored = Gun(0)->ToJson();
    engine::LogCapture log;
    Gun(0)->Load(0);
    // Comparing the whole stat as JSON shows that no field was changed halfway before the error
    // was noticed.
    EXPECT_EQ(Gun(0)->ToJson(), authored);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved record of gun 0 could not be read"));
}

}  // namespace
}  // namespace Corvane::Brasswing
