/*
 * Drives a GameController through short two-wave levels without a display and checks what it
 * posts, saves and leaves in the shared game state. The fixture builds the data objects first and
 * the controller later, records the posted events with their times and payloads, and plays on by
 * switching off released enemies. The tests then read that record next to the static states, the
 * save data and the stored preferences. Because the states are static and the controller copes
 * with replays, many tests look at leftovers: a pending wave start, a repeating completion, a
 * destroyed shield.
 */
#include "level/GameController.h"

#include "data/DataGroup.h"
#include "data/GameConfigSO.h"
#include "data/LevelManagerSO.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "tests/level/WaveTestKit.h"
#include "tests/support/HeadlessTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Corvane::ActionEventDispatcher::ActionEventDispatcher;
using Corvane::ActionEventDispatcher::ActionManagerExtension;
using Corvane::ActionEventDispatcher::EnemyAction;
using Corvane::ActionEventDispatcher::GameplayAction;
using Corvane::Brasswing::DataGroup;
using Corvane::Brasswing::GameController;
using Corvane::Brasswing::GameState;
using Corvane::Brasswing::Pref;
using Corvane::Brasswing::UserDataHandler;
using Corvane::Vornhold::Vorn_State;
using Corvane::Vornhold::Vorn_WaveAssets;
using Corvane::Vornhold::Vorn_WaveController;
using Corvane::Vornhold::Vorn_WaveControllerTemplate;
using testing::ElementsAre;

// Tolerance for timing checks, about 0.0167 s. Events fall on frame times, so a one-second delay
// is not expected to measure exactly 1.0.
constexpr double kHalfFrame = 1.0 / 60.0;

// Two levels of two one-enemy waves each; the second level is the last.
const char* const kLevel = R"({"waves": [{"spawners": [{"type": "SINGLE", "enemyPoolKey": "grunt"}]},
                                          {"spawners": [{"type": "SINGLE", "enemyPoolKey": "grunt"}]}]})";

// Stand-ins for the pieces of higher modules the controller calls, counting the calls.
class FakeShield : public Corvane::Brasswing::ILevelShield {
public:
    // Goes up once per level start and once per replay: a start followed by one Replay gives 2.
    int loads = 0;
    void LoadStats() override { ++loads; }
};

class FakeAudio : public Corvane::Brasswing::ILevelAudio {
public:
    // Stays at 1 even when a second controller is created, because that one removes itself before
    // starting a level.
    int registrations = 0;
    void RegisterEvents() override { ++registrations; }
};

class FakeEnemySetup : public Corvane::Brasswing::ISpawnedEnemySetup {
public:
    // Non-owning pointers in call order, compared with the enemies the pool recorded as released.
    std::vector<engine::GameObject*> initialised;
    void InitSpawnedEnemy(engine::GameObject& enemy) override { initialised.push_back(&enemy); }
};

// A shield that lives on a scene object, as the real one will.
class DestroyableShield : public engine::Behaviour, public Corvane::Brasswing::ILevelShield {
public:
    // Readable only while the scene object that owns this component is alive.
    int loads = 0;
    void LoadStats() override { ++loads; }
};

// SetUp stops short of creating the controller. A test can therefore still change the save data,
// the catalog or installPieces, and calls StartLevel once they are as it wants them.
class GameControllerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Saves go to a store in memory, so nothing carries over from an earlier test. It is put
        // in place before the save data component is created.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        pool.Install({"grunt"});
        folder.Write("level_a.json", kLevel);
        folder.Write("level_b.json", kLevel);
        // Loaded after both level files are written, since the assets come from the folder's
        // contents.
        waveAssets = std::make_shared<Vorn_WaveAssets>(Vorn_WaveAssets::Load(folder.Path()));

        engine::GameObject::Create("Dispatcher")->AddComponent<ActionEventDispatcher>();
        saveData = engine::GameObject::Create("SaveData")->AddComponent<UserDataHandler>();
        catalog = engine::GameObject::Create("Catalog")->AddComponent<DataGroup>();
        catalog->gameConfig = std::make_shared<Corvane::GameConfigSO>();
        // The upper bound is exclusive: with 10 and 20 the bonus lies between 10 and 19.
        catalog->gameConfig->minLevelBonus = 10;
        catalog->gameConfig->maxLevelBonus = 20;
        catalog->levelManagerData = std::make_shared<Corvane::Brasswing::LevelManagerSO>();
        // The position in this list is the level id, and the names match the files without their
        // extension. Id 0 plays level_a and id 1 plays level_b.
        catalog->levelManagerData->waveControllers = {"level_a", "level_b"};
        RunFrames(1);  // the data scene's start-up, long before any level
        // Registered once the dispatcher exists and before any controller does, so the first
        // Starting is already recorded.
        Listen(GameState::Starting, "Starting");
        Listen(GameState::Completed, "Completed");
        Listen(GameplayAction::WAVE_BEGIN, "WAVE_BEGIN");
        Listen(GameplayAction::WAVE_PASSED, "WAVE_PASSED");
    }

    // The gameplay scene: a spawn point and the controller, woken with its fields set.
    GameController* StartLevel() {
        // Building happens in a separate function so that its construction scope has ended, and
        // the controller is awake, before CurWave is asked for. CurWave is null when the level has
        // no wave template, and then there is nothing to watch.
        GameController* controller = BuildController();
        if (Vorn_WaveController* wave = controller->CurWave()) pool.Watch(*wave);
        return controller;
    }

    GameController* BuildController() {
        // Holds back waking until this function returns. Without it the controller would wake
        // inside AddComponent, before it has spawn points and wave assets.
        engine::ConstructionScope construction;
        engine::GameObject* spawnPoint = engine::GameObject::Create("SpawnPoint");
        spawnPoint->transform()->SetPosition({6.0f, 0.0f, 0.0f});
        auto* controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        controller->SetSpawnPoints({spawnPoint->transform()});
        controller->SetWaveAssets(waveAssets);
        if (installPieces) {
            controller->InstallShield(&shield);
            controller->InstallAudio(&audio);
            controller->InstallEnemySetup(&enemySetup);
        }
        return controller;
    }

    // Records each post of one event id under a readable name. Name, time and payload are appended
    // together, so the same index in the three vectors describes the same post.
    template <typename Id>
    void Listen(Id id, std::string name) {
        ActionManagerExtension::RegisterActionEvent(nullptr, id, [this, name](const std::any& param) {
            events.push_back(name);
            eventTimes.push_back(engine::Time::time());
            params.push_back(param);
        });
    }

    // Plays on: every released enemy is beaten as soon as it appears.
    void RunBeatingEnemies(double seconds) {
        // The end is compared with a slack of 1e-9, so that rounding in the summed frame times
        // does not cost an extra frame.
        const double end = engine::Time::time() + seconds;
        runner.RunUntil(
            [&] {
                pool.DeactivateAll();
                return engine::Time::time() >= end - 1e-9;
            },
            100000);
    }

    // Looks through the whole record, so a name that is already there ends the run at once. To
    // wait for a second WAVE_PASSED a test has to count occurrences instead. Running out of frames
    // is not reported here; the expectations that follow have to notice it.
    void RunUntilEvent(const std::string& name, int maxFrames = 3000) {
        runner.RunUntil(
            [&] {
                pool.DeactivateAll();
                return std::find(events.begin(), events.end(), name) != events.end();
            },
            maxFrames);
    }

    // The occurrence counts from zero and is counted down only on matching names:
    // TimeOf("WAVE_PASSED", 1) skips the first pass and returns the time of the second. The result
    // is -1 if there is no such event. Names and times must have been cleared together, or the
    // indices no longer match.
    double TimeOf(const std::string& name, int occurrence = 0) const {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i] == name && occurrence-- == 0) return eventTimes[i];
        }
        return -1.0;
    }

    test::WaveFolder folder;
    test::EnemyPools pool;
    std::shared_ptr<Vorn_WaveAssets> waveAssets;
    UserDataHandler* saveData = nullptr;
    DataGroup* catalog = nullptr;
    // Read while the controller is being built, so it has to be changed before StartLevel.
    bool installPieces = true;
    FakeShield shield;
    FakeAudio audio;
    FakeEnemySetup enemySetup;
    // Filled in step with eventTimes and params by the listeners from SetUp.
    std::vector<std::string> events;
    std::vector<double> eventTimes;
    std::vector<std::any> params;
};

// Needs no controller, since the state functions are static. After Playing, Pausing and two
// reverts the state must still be Playing; a revert that swapped current and previous would land
// back in Pausing.
TEST_F(GameControllerTest, ChangeStateRemembersThePreviousAndRevertGoesBackOnce) {
    GameController::ChangeState(GameState::Playing);
    GameController::ChangeState(GameState::Pausing);
    EXPECT_EQ(GameController::PreviousState(), GameState::Playing);
    GameController::RevertState();
    EXPECT_EQ(GameController::state, GameState::Playing);
    GameController::ChangeState(GameState::Pausing);
    GameController::RevertState();
    GameController::RevertState();
    EXPECT_EQ(GameController::state, GameState::Playing) << "a second revert changes nothing";
    EXPECT_TRUE(GameController::IsPlaying());
}

// Static values outlive the scene objects, so a new runtime has to reset them. Two changes are
// made so that both halves differ from the default: the state is Gameover and the previous one
// Playing before the restart.
TEST_F(GameControllerTest, TheSharedStatesStartOverWithEveryRuntime) {
    GameController::ChangeState(GameState::Playing);
    GameController::ChangeState(GameState::Gameover);
    Vorn_WaveController::PauseWave();
    RestartRuntime();
    EXPECT_TRUE(GameController::state == GameState::Starting);
    EXPECT_TRUE(GameController::PreviousState() == GameState::Starting);
    EXPECT_TRUE(Vorn_WaveController::state == Vorn_State::RUNNING);
}

TEST_F(GameControllerTest, LevelStartsPlayingAndTheFirstWaveBeginsOneSecondLater) {
    // A value other than zero, so the check further down proves that the level start resets the
    // sprite order.
    Pref::SetSpriteOrder(7);
    GameController* controller = StartLevel();
    ASSERT_NE(controller->CurWave(), nullptr);
    EXPECT_EQ(controller->CurWave()->spawnTransforms.size(), 1u);
    RunFrames(1);

    EXPECT_EQ(GameController::state, GameState::Playing);
    EXPECT_THAT(events, ElementsAre("Starting"));
    // The payload at index 0 belongs to the first event, Starting. The cast throws unless the
    // stored type matches exactly, including the const inside the shared pointer.
    const auto level = std::any_cast<std::shared_ptr<const Vorn_WaveControllerTemplate>>(params[0]);
    EXPECT_EQ(level, controller->WaveTemplate());
    EXPECT_EQ(level->name, "level_a");
    EXPECT_EQ(shield.loads, 1);
    EXPECT_EQ(audio.registrations, 1);
    EXPECT_EQ(Pref::SpriteOrder(), 0);
    EXPECT_GE(controller->LevelCoinBonus(), 10);
    EXPECT_LE(controller->LevelCoinBonus(), 19);

    RunUntilEvent("WAVE_BEGIN");
    EXPECT_NEAR(TimeOf("WAVE_BEGIN") - TimeOf("Starting"), 1.0, kHalfFrame);
    // WAVE_BEGIN carries the wave controller as a raw pointer, unlike Starting, which carries the
    // shared template.
    EXPECT_EQ(std::any_cast<Vorn_WaveController*>(params.back()), controller->CurWave());
    ASSERT_EQ(enemySetup.initialised.size(), 1u) << "the released enemy gets its own set-up";
    EXPECT_EQ(enemySetup.initialised[0], pool.releases[0].enemy);
}

// The one-second delay runs on scaled time. At scale zero the level still starts and posts
// Starting, but the delay does not elapse however long the test runs.
TEST_F(GameControllerTest, FirstWaveWaitsWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0.0f);
    StartLevel();
    RunSeconds(3.0);
    EXPECT_THAT(events, ElementsAre("Starting"));
}

// The controller passes the game state on to the wave engine during a frame, not inside
// ChangeState. That is why one frame is run after each change before the wave state is read.
TEST_F(GameControllerTest, WaveEngineIsPausedWheneverTheGameIsNotPlaying) {
    StartLevel();
    RunFrames(2);
    GameController::ChangeState(GameState::Pausing);
    RunFrames(1);
    EXPECT_EQ(Vorn_WaveController::state, Vorn_State::PAUSING);
    GameController::RevertState();
    RunFrames(1);
    EXPECT_EQ(Vorn_WaveController::state, Vorn_State::RUNNING);
}

// The count comes from DIE posts alone. The helper has switched off the wave's single enemy by now
// without adding to it, and two posts give 2 even though the wave released one enemy.
TEST_F(GameControllerTest, DeathsCountIntoTheRunningWave) {
    GameController* controller = StartLevel();
    RunUntilEvent("WAVE_BEGIN");
    ActionManagerExtension::PostActionEvent(nullptr, EnemyAction::DIE);
    ActionManagerExtension::PostActionEvent(nullptr, EnemyAction::DIE);
    EXPECT_EQ(controller->CurWave()->CurrentWave()->enemyKilled, 2);
}

// Completion follows the second WAVE_PASSED by 1.5 s, leaves the game in Pausing and raises the
// level id from 0 to 1.
TEST_F(GameControllerTest, LevelCompletesHalfASecondStepAfterTheFinalWaveAndUnlocksTheNextLevel) {
    GameController* controller = StartLevel();
    RunUntilEvent("Completed");
    EXPECT_THAT(events, ElementsAre("Starting", "WAVE_BEGIN", "WAVE_PASSED", "WAVE_BEGIN", "WAVE_PASSED", "Completed"));
    EXPECT_NEAR(TimeOf("Completed") - TimeOf("WAVE_PASSED", 1), 1.5, kHalfFrame);
    EXPECT_EQ(GameController::state, GameState::Pausing);
    EXPECT_FALSE(params.back().has_value());
    EXPECT_EQ(saveData->curLevelId, 1);
    EXPECT_TRUE(saveData->IsLevelUnlocked(1));
    EXPECT_NE(Pref::GameData().find(R"("curLevelId":1)"), std::string::npos) << "the unlock is saved";

    // The completion call goes on repeating for these three seconds, but the event may be posted
    // only once.
    RunBeatingEnemies(3.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Completed"), 1);
    EXPECT_TRUE(controller->IsInvoking(GameController::kLevelCompleted)) << "repeats until the bonus is claimed";
    // Without a name this cancels every pending call, which the argument-free IsInvoking then
    // confirms.
    controller->CancelInvoke();
    EXPECT_FALSE(controller->IsInvoking());
}

TEST_F(GameControllerTest, CompletingTheLastLevelStillRaisesTheLevelId) {
    // Selects level_b, and must be set before the controller picks its template. With two levels
    // the valid ids are 0 and 1, so the 2 expected below is one past the end.
    saveData->curLevelId = 1;
    StartLevel();
    RunUntilEvent("Completed");
    EXPECT_EQ(saveData->curLevelId, 2);
    EXPECT_EQ(catalog->CurWaveTemplate(), "level_b") << "the catalog clamps it back when it next picks a level";
}

TEST_F(GameControllerTest, DialogHoldingPausingDelaysCompletionUntilItLetsGo) {
    StartLevel();
    // Gets past the first wave; the count below then waits for the second pass, which a search by
    // name could not tell from the first.
    RunUntilEvent("WAVE_PASSED");
    runner.RunUntil(
        [&] {
            pool.DeactivateAll();
            return std::count(events.begin(), events.end(), "WAVE_PASSED") == 2;
        },
        3000);
    // Falls inside the 1.5 s between the final wave and completion. The three seconds that follow
    // are longer than that delay, so only the Pausing state can be holding completion back.
    GameController::ChangeState(GameState::Pausing);
    RunBeatingEnemies(3.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Completed"), 0);
    GameController::RevertState();
    // Completion is retried every 0.5 s, so it may come at most about 0.517 s after this moment,
    // tolerance included.
    const double released = engine::Time::time();
    RunUntilEvent("Completed");
    EXPECT_LE(TimeOf("Completed") - released, 0.5 + kHalfFrame) << "the next 0.5 s repetition completes it";
}

// The level start went from Starting to Playing, so the previous state is Starting. Had the event
// gone through ChangeState, it would now be Playing. Completion still raises the level id from 0
// to 1.
TEST_F(GameControllerTest, GameoverHoldsTheStateButTheLevelStillCompletes) {
    StartLevel();
    RunFrames(1);
    ActionManagerExtension::PostActionEvent(nullptr, GameState::Gameover);
    EXPECT_EQ(GameController::state, GameState::Gameover);
    EXPECT_EQ(GameController::PreviousState(), GameState::Starting) << "set directly, not through ChangeState";
    RunUntilEvent("Completed");
    EXPECT_EQ(saveData->curLevelId, 1);
}

TEST_F(GameControllerTest, ReplayStartsTheFirstWaveAtOnceAndKeepsTheBonus) {
    GameController* controller = StartLevel();
    RunUntilEvent("WAVE_PASSED");
    const int bonus = controller->LevelCoinBonus();
    // Put on the wave's list by hand, to stand for an enemy still on the field when the run is
    // abandoned.
    engine::GameObject* secondWaveEnemy = engine::GameObject::Create("straggler");
    controller->CurWave()->enemyRemainings.emplace_back(secondWaveEnemy);
    events.clear();

    controller->Replay();
    // No frame has run since Replay, so both events were posted inside the call. WAVE_BEGIN comes
    // first here, while a normal start posts Starting and waits a second before the wave.
    EXPECT_THAT(events, ElementsAre("WAVE_BEGIN", "Starting"));
    EXPECT_EQ(controller->CurWave()->CurrentWaveIndex(), 0);
    EXPECT_FALSE(secondWaveEnemy->activeSelf()) << "enemies of the abandoned run go back to their pools";
    EXPECT_EQ(controller->LevelCoinBonus(), bonus);
    EXPECT_EQ(GameController::state, GameState::Playing);
    EXPECT_EQ(shield.loads, 2);
}

// Replay at 0.5 s falls inside the one-second wait for the first wave. It begins the wave itself
// and has to cancel the waiting start, which would otherwise begin it again half a second later.
// The enemy is not beaten here, so the second wave cannot add a WAVE_BEGIN of its own.
TEST_F(GameControllerTest, ReplayBeforeTheFirstWaveRunsItOnlyOnce) {
    GameController* controller = StartLevel();
    RunSeconds(0.5);
    controller->Replay();
    RunSeconds(2.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "WAVE_BEGIN"), 1);
    EXPECT_EQ(pool.releases.size(), 1u);
}

// A replay starts the level over: a completion still pending from the abandoned run must
// not complete the new one before its own final wave.
TEST_F(GameControllerTest, ReplayInTheCompletionDelayDropsThePendingCompletion) {
    GameController* controller = StartLevel();
    runner.RunUntil(
        [&] {
            pool.DeactivateAll();
            return std::count(events.begin(), events.end(), "WAVE_PASSED") == 2;
        },
        3000);
    // Names and times are cleared together so that TimeOf still pairs them. Occurrence 1 of
    // WAVE_PASSED is then the replayed run's second wave.
    events.clear();
    eventTimes.clear();

    controller->Replay();
    RunUntilEvent("Completed");
    EXPECT_THAT(events, ElementsAre("WAVE_BEGIN", "Starting", "WAVE_PASSED", "WAVE_BEGIN", "WAVE_PASSED", "Completed"));
    EXPECT_NEAR(TimeOf("Completed") - TimeOf("WAVE_PASSED", 1), 1.5, kHalfFrame)
        << "completed by the replayed run's own final wave";
    EXPECT_EQ(saveData->curLevelId, 1);
}

// The completion call repeats until the bonus is claimed, and here it is not claimed. Replay sets
// the game playing again, so a repetition left alive would complete the level a second time and
// raise the id to 2. Running 0.9 s covers at least one 0.5 s repetition. The single Completed
// counted is the first run's.
TEST_F(GameControllerTest, ReplayAfterCompletionDoesNotCompleteTheLevelAgainAtOnce) {
    GameController* controller = StartLevel();
    RunUntilEvent("Completed");
    ASSERT_EQ(saveData->curLevelId, 1);

    controller->Replay();
    RunBeatingEnemies(0.9);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Completed"), 1) << "the replayed waves are still running";
    EXPECT_EQ(saveData->curLevelId, 1) << "no level is skipped";
}

// A bonus of 15 claimed with multiplier 2 adds 30 coins to the total. The stored text is checked
// too, because the claim has to save and not just change the total in memory.
TEST_F(GameControllerTest, ClaimPaysTheBonusTimesTheMultiplierAndSaves) {
    GameController* controller = StartLevel();
    RunFrames(1);
    const int coins = saveData->coin;
    controller->ClaimLevelBonus(2);
    EXPECT_EQ(saveData->coin, coins + 2 * controller->LevelCoinBonus());
    EXPECT_NE(Pref::GameData().find("\"coin\":" + std::to_string(saveData->coin)), std::string::npos);
}

TEST_F(GameControllerTest, DoubleClaimOfAHugeBonusStopsAtTheLargestCoinTotal) {
    // With an exclusive upper bound this range holds one value, so the bonus is known exactly. It
    // is set before the level starts because the bonus is drawn then.
    catalog->gameConfig->minLevelBonus = 1'500'000'000;
    catalog->gameConfig->maxLevelBonus = 1'500'000'001;
    GameController* controller = StartLevel();
    RunFrames(1);
    EXPECT_EQ(controller->LevelCoinBonus(), 1'500'000'000);
    // Twice the bonus is already beyond the largest int, before these 7 coins are added. Both the
    // product and the sum therefore have to be kept from wrapping round.
    saveData->coin = 7;
    controller->ClaimLevelBonus(2);
    EXPECT_EQ(saveData->coin, 2'147'483'647) << "3 000 000 007 coins do not fit: the total saturates";
    EXPECT_NE(Pref::GameData().find("\"coin\":2147483647"), std::string::npos);
}

// Credits through the save data are announced with UPDATE_COIN, so a count of zero shows that
// completion credited nothing.
TEST_F(GameControllerTest, CompletingALevelSelectsAndUnlocksTheNextThroughTheSaveData) {
    StartLevel();
    int coinEvents = 0;
    ActionManagerExtension::RegisterActionEvent(nullptr, GameplayAction::UPDATE_COIN,
                                                [&coinEvents](const std::any&) { ++coinEvents; });
    RunUntilEvent("Completed");
    EXPECT_EQ(saveData->curLevelId, 1);
    EXPECT_TRUE(saveData->IsLevelUnlocked(1));
    EXPECT_EQ(coinEvents, 0) << "completing pays nothing by itself; the bonus is claimed";
}

TEST_F(GameControllerTest, MissingShieldAudioAndEnemySetUpAreReportedAndTheLevelStillRuns) {
    installPieces = false;
    // Capturing begins before the controller is built, so messages from its wake-up are caught as
    // well.
    engine::LogCapture log;
    GameController* controller = StartLevel();
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No shield installed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No audio installed")) << "a game without sound is not a fault";
    EXPECT_TRUE(log.Contains("No enemy set-up installed"));
    RunUntilEvent("WAVE_BEGIN");
    EXPECT_EQ(pool.releases.size(), 1u) << "waves release enemies without a set-up";
    // Takes the path without the pieces a second time. The fixture's shield was not installed, so
    // its counter has to stay at 0.
    controller->Replay();
    EXPECT_EQ(shield.loads, 0);
}

TEST_F(GameControllerTest, AShieldDestroyedWithItsObjectCountsAsMissing) {
    installPieces = false;
    auto* shieldObject = engine::GameObject::Create("Shield");
    auto* destroyedShield = shieldObject->AddComponent<DestroyableShield>();
    GameController* controller = StartLevel();
    // Installed after waking but before the first frame. The level starts in that frame and loads
    // the stats once.
    controller->InstallShield(destroyedShield);
    RunFrames(1);
    EXPECT_EQ(destroyedShield->loads, 1);
    // From here on the pointer to the shield must not be used. The frame that follows lets the
    // destruction take effect before the replay.
    engine::Object::Destroy(shieldObject);
    RunFrames(1);
    controller->Replay();  // would call into the destroyed shield
    EXPECT_EQ(GameController::state, GameState::Playing);
}

// Both the pause and the resume notification save, as does quitting. Each step uses a different
// coin number, so text left by the previous save cannot satisfy the next check. The coins are set
// directly, which leaves the notification as the reason for the save.
TEST_F(GameControllerTest, PausingOrQuittingTheApplicationSaves) {
    StartLevel();
    RunFrames(1);
    saveData->coin = 4321;
    engine::Application::NotifyPause(true);
    EXPECT_NE(Pref::GameData().find("\"coin\":4321"), std::string::npos);
    saveData->coin = 5432;
    engine::Application::NotifyPause(false);
    EXPECT_NE(Pref::GameData().find("\"coin\":5432"), std::string::npos);
    saveData->coin = 6543;
    engine::Application::NotifyQuit();
    EXPECT_NE(Pref::GameData().find("\"coin\":6543"), std::string::npos);
}

TEST_F(GameControllerTest, LevelWithoutTemplateRunsWithoutWaves) {
    // Has to be replaced before StartLevel, since the template is looked up while the controller
    // wakes; the warning is expected before any frame has run.
    catalog->levelManagerData->waveControllers = {"no_such_level"};
    engine::LogCapture log;
    GameController* controller = StartLevel();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No wave template \"no_such_level\""));
    // Longer than the one-second wait, so a first wave would have begun by now. The death and the
    // replay after it must cope with a null wave.
    RunSeconds(3.0);
    EXPECT_EQ(controller->CurWave(), nullptr);
    ActionManagerExtension::PostActionEvent(nullptr, EnemyAction::DIE);
    controller->Replay();
    EXPECT_THAT(events, ElementsAre("Starting", "Starting"));
}

// The controller that woke first keeps its place as the shared instance. One frame is run before
// counting so that the second can be removed.
TEST_F(GameControllerTest, SecondControllerRemovesItself) {
    GameController* first = StartLevel();
    StartLevel();
    RunFrames(1);
    EXPECT_EQ(GameController::Ins(), first);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Starting"), 1) << "the second one never starts a level";
    EXPECT_EQ(audio.registrations, 1);
    EXPECT_EQ(engine::World::Get()
                  .FindObjects(
                      [](const engine::GameObject& object) { return object.GetComponent<GameController>() != nullptr; })
                  .size(),
              1u);
}

}  // namespace
