/*
 * Runs real game scenes without a display and checks which sounds they ask for. The fixture
 * installs fresh preferences and a recording audio back end. StartLevel then goes through the data
 * scene until the game state is Playing, and the tests pick records out by kind and source name.
 * Tests about a later moment clear the record first, so that what the level start played cannot be
 * mistaken for it. The saved volume tests start only the data scene, after writing a save where
 * one is needed.
 */
#include "audio/AudioBase.h"
#include "data/DataGroup.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "level/GameController.h"
#include "scenes/GameplayScene.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillController.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using Kind = engine::NullAudioBackend::Kind;
using Record = engine::NullAudioBackend::Record;

const std::set<std::string> kLevelTracks{"level_march", "level_drive"};

// The game's own assets and scenes, played headless through the null back end.
class AudioInLevelTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A new in-memory store for each test keeps one test's coins, volumes and unlocks out of
        // the next.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        // The back end has to be current before a scene loads, or the first Play of the music
        // would be missing from the record.
        engine::AudioBackend::SetCurrent(&backend);
        assets = test::LoadProjectAssets();
    }

    // Has to return void, because ASSERT_TRUE leaves the function with a bare return when it
    // fails.
    void StartLevel(int levelNumber) {
        // The callback gathers the scene's report lines in `lines`, which the win and loss tests
        // print when the result is not the expected one.
        GameplayScene::Register(assets, {levelNumber, true},
                                [this](const std::string& line) { lines.push_back(line); });
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        ASSERT_TRUE(runner.RunUntil([] { return GameController::state == GameState::Playing; }, 300));
    }

    // Returns copies in the order of recording, so a result stays valid after backend.Clear() and
    // its indexes follow time.
    std::vector<Record> Find(Kind kind, const std::string& source) const {
        std::vector<Record> found;
        for (const Record& record : backend.records()) {
            if (record.kind == kind && record.source == source) found.push_back(record);
        }
        return found;
    }
    std::vector<std::string> OneShotClips() const {
        std::vector<std::string> clips;
        for (const Record& record : Find(Kind::OneShot, "Sound Effects")) clips.push_back(record.clip);
        return clips;
    }

    std::string Lines() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

    engine::NullAudioBackend backend;
    std::shared_ptr<const GameAssets> assets;
    std::vector<std::string> lines;
};

TEST_F(AudioInLevelTest, ALevelStartPlaysALevelTrackLoopedAtTheSavedMusicVolume) {
    StartLevel(1);
    const std::vector<Record> plays = Find(Kind::Play, "Music");
    ASSERT_EQ(plays.size(), 1u);
    // Either level track is accepted, so the test does not depend on which one the game picks.
    EXPECT_TRUE(kLevelTracks.contains(plays[0].clip)) << plays[0].clip;
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].sourceVolume, 0.55f) << "the first start's music volume";
    EXPECT_FLOAT_EQ(AudioBase::Ins()->sfxVolume, 1.0f);
}

TEST_F(AudioInLevelTest, PurchasesUpgradesAndSkillsPlayTheirClipsOnTheEffectSource) {
    StartLevel(1);
    DataGroup* catalog = DataGroup::Ins();
    GunStatSO* firstGun = assets->catalog.gunShop->gunStats[0].get();
    // Enough coins for both the purchase and the upgrade, so neither clip can be missing for want
    // of money.
    UserDataHandler::Ins()->CreditCoins(1'000'000);
    catalog->BuyGun(0, firstGun, nullptr, nullptr);
    catalog->UpgradeGun(0, firstGun, nullptr, nullptr);
    SkillCollectedManager* skills = SkillCollectedManager::Ins();
    skills->AddSkill(SkillCollectedType::FreezeAllEnemy, 1);
    skills->GetSkillController(SkillCollectedType::FreezeAllEnemy)->Trigger();
    // The freeze beeps come over time, not all at the trigger; 2.5 seconds is long enough for at
    // least two. More may follow, which is why the count below is a minimum.
    RunSeconds(2.5);
    const std::vector<std::string> clips = OneShotClips();
    ASSERT_GE(clips.size(), 4u) << "bought, upgraded and two freeze beeps";
    EXPECT_EQ(clips[0], "buy_success");
    EXPECT_EQ(clips[1], "upgrade_success");
    EXPECT_EQ(clips[2], "skill_freeze");
    EXPECT_EQ(clips[3], "skill_freeze");
}

TEST_F(AudioInLevelTest, WinningStopsTheMusicAndPlaysTheCompletionJingle) {
    StartLevel(1);
    // Drops the Play of the level start, so that the check for no Play further down speaks only of
    // the time after it.
    backend.Clear();
    ASSERT_TRUE(runner.RunUntil([] { return GameplayScene::finished(); }, 60'000));
    ASSERT_TRUE(GameplayScene::won()) << Lines();
    const std::vector<Record>& records = backend.records();
    const auto stop = std::find_if(records.begin(), records.end(),
                                   [](const Record& r) { return r.kind == Kind::Stop && r.source == "Music"; });
    ASSERT_NE(stop, records.end());
    // The jingle must be the record directly after the stop, so the order is checked as well as
    // the presence. This guard comes first because the end iterator must not be dereferenced.
    ASSERT_NE(std::next(stop), records.end());
    EXPECT_EQ(std::next(stop)->kind, Kind::OneShot);
    EXPECT_EQ(std::next(stop)->clip, "level_completed");
    EXPECT_TRUE(Find(Kind::Play, "Music").empty()) << "no music until the next start";
    EXPECT_FALSE(AudioBase::Ins()->musicSource()->isPlaying());
}

TEST_F(AudioInLevelTest, LosingStopsTheMusicAndPlaysTheGameOverJingle) {
    // The level number is taken from the count of wave controllers, so the test follows the
    // catalog when levels are added or removed.
    StartLevel(static_cast<int>(assets->catalog.levelManager->waveControllers.size()));
    backend.Clear();
    ASSERT_TRUE(runner.RunUntil([] { return GameplayScene::finished(); }, 30 * 60 * 30));
    ASSERT_FALSE(GameplayScene::won()) << Lines();
    const std::vector<Record> stops = Find(Kind::Stop, "Music");
    ASSERT_EQ(stops.size(), 1u);
    const std::vector<std::string> clips = OneShotClips();
    ASSERT_FALSE(clips.empty());
    // Other effects may have played during the level, so only the last one-shot is compared.
    EXPECT_EQ(clips.back(), "game_over");
    EXPECT_FALSE(AudioBase::Ins()->musicSource()->isPlaying());
}

TEST_F(AudioInLevelTest, EnteringTheLevelAgainKeepsOneTrackAndEachHandlerOnce) {
    StartLevel(1);
    // Loads the gameplay scene directly, without passing through the data scene a second time.
    engine::SceneManager::LoadScene(GameplayScene::kName);
    ASSERT_TRUE(runner.RunUntil([] { return GameController::state == GameState::Playing; }, 300));
    RunFrames(2);
    EXPECT_EQ(Find(Kind::Play, "Music").size(), 2u) << "each start plays one new track";
    backend.Clear();
    UserDataHandler::Ins()->CreditCoins(1'000'000);
    DataGroup::Ins()->BuyGun(0, assets->catalog.gunShop->gunStats[0].get(), nullptr, nullptr);
    // Compares the whole list: a purchase handler registered again by the second entry would give
    // "buy_success" twice.
    EXPECT_EQ(OneShotClips(), std::vector<std::string>{"buy_success"});
}

TEST_F(AudioInLevelTest, AReplayStartsANewLevelTrack) {
    StartLevel(1);
    GameController* controller = GameController::Ins();
    ASSERT_NE(controller, nullptr);
    controller->Replay();
    const std::vector<Record> plays = Find(Kind::Play, "Music");
    // The record was not cleared, so plays[0] belongs to the level start and plays[1] to the
    // replay.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(kLevelTracks.contains(plays[1].clip));
}

class SavedVolumesTest : public AudioInLevelTest {};

TEST_F(SavedVolumesTest, VolumesOutsideZeroToOneAreClampedOnLoadWithOneWarning) {
    ASSERT_TRUE(Pref::SetGameData(
        R"({"coin": 10, "setting": {"musicVol": 3.5, "soundVol": -0.5, "isNoAds": false, "isUserRated": false,
            "isAutoSpawnGun": false}})"));
    Pref::SetIsFirstTime(false);
    // The capture has to exist before the data scene starts, since the warning is written while
    // the save loads.
    engine::LogCapture log;
    test::StartDataScene(runner, *assets);
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        if (line.level == engine::LogLevel::Warning && line.text.find("volumes") != std::string::npos) ++warnings;
    }
    // Both values are out of range, 3.5 and -0.5, yet they share a single warning. They end at the
    // nearer limit, 1 and 0.
    EXPECT_EQ(warnings, 1);
    EXPECT_FLOAT_EQ(UserDataHandler::Ins()->setting.musicVol, 1.0f);
    EXPECT_FLOAT_EQ(UserDataHandler::Ins()->setting.soundVol, 0.0f);
    EXPECT_FLOAT_EQ(AudioBase::Ins()->musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(AudioBase::Ins()->sfxVolume, 0.0f);
    // The save written above has a space after the colon and the value 3.5, so this compact text
    // can only come from a document written again after the clamping.
    EXPECT_NE(Pref::GameData().find(R"("musicVol":1)"), std::string::npos) << "the repaired save is written";
}

TEST_F(SavedVolumesTest, VolumesInRangeLoadWithoutAWord) {
    ASSERT_TRUE(Pref::SetGameData(
        R"({"coin": 10, "setting": {"musicVol": 0.25, "soundVol": 0.75, "isNoAds": false, "isUserRated": false,
            "isAutoSpawnGun": false}})"));
    Pref::SetIsFirstTime(false);
    engine::LogCapture log;
    test::StartDataScene(runner, *assets);
    EXPECT_FALSE(log.Contains("volumes"));
    EXPECT_FLOAT_EQ(AudioBase::Ins()->musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(AudioBase::Ins()->sfxVolume, 0.75f);
    // The loaded volume must reach the effect source itself, not just the controller's field.
    EXPECT_FLOAT_EQ(AudioBase::Ins()->sfxSource()->volume(), 0.75f);
}

TEST_F(SavedVolumesTest, StoredVolumesAreInTheSaveForTheNextStart) {
    test::StartDataScene(runner, *assets);
    AudioBase::Ins()->SetMusicVolume(0.2f);
    AudioBase::Ins()->SetSoundVolume(0.4f);
    AudioBase::Ins()->StoreVolumes();
    const std::string document = Pref::GameData();
    // The search text ends after the first decimal, so it also matches a float written out with
    // more digits, such as 0.200000003.
    EXPECT_NE(document.find(R"("musicVol":0.2)"), std::string::npos) << document;
    EXPECT_NE(document.find(R"("soundVol":0.4)"), std::string::npos) << document;
}

}  // namespace
}  // namespace Corvane::Brasswing
