/*
 * Plays waves on a Vorn_WaveController in simulated time and checks what is released, when, and
 * which events fire. The controller works through a wave's spawners in order; once spawning is
 * over it looks every half second whether the released enemies are inactive, and then moves to the
 * next wave. The fixture watches both sides: the pools log releases with key, time and position,
 * while listeners log events with the wave index of that moment. Pausing and the state are static,
 * so they belong to no single controller.
 */
#include "level/Vorn_WaveController.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "tests/level/WaveTestKit.h"
#include "tests/support/HeadlessTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Corvane::Vornhold::Vorn_State;
using Corvane::Vornhold::Vorn_Wave;
using Corvane::Vornhold::Vorn_WaveController;
using testing::ElementsAre;

// Tolerance for times: half of a 1/30 s frame, so an event that comes one frame early or late
// fails.
constexpr double kHalfFrame = 1.0 / 60.0;

class WaveControllerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        pool.Install({"a", "b", "c"});
    }

    Vorn_WaveController* MakeController(std::vector<std::shared_ptr<Vorn_Wave>> waves) {
        auto* controller = engine::GameObject::Create("Waves")->AddComponent<Vorn_WaveController>();
        controller->waves = std::move(waves);
        // Watching begins before a test calls StartWave, because singles are released inside that
        // call.
        pool.Watch(*controller);
        engine::GameObject* point = engine::GameObject::Create("SpawnPoint");
        point->transform()->SetPosition({8.0f, 1.0f, 0.0f});
        controller->spawnTransforms = {point->transform()};
        controller->OnWaveStarts.AddListener([this, controller] { Note("starts", controller); });
        controller->OnAllSpawnFinished.AddListener([this, controller] { Note("allSpawned", controller); });
        controller->OnWaveHasFinished.AddListener([this, controller] { Note("hasFinished", controller); });
        controller->OnFinalWaveFinished.AddListener([this, controller] { Note("final", controller); });
        return controller;
    }

    // Runs frames until the clock reaches the given second.
    void RunUntilTime(double seconds) {
        // The small margin absorbs rounding in the summed frame times, which might otherwise cost
        // an extra frame; the count bounds the loop should the clock stand still.
        runner.RunUntil([seconds] { return engine::Time::time() >= seconds - 1e-9; }, 100000);
    }

    // Reads the index while the event fires, which makes the order of index change and event
    // visible.
    void Note(const std::string& what, const Vorn_WaveController* controller) {
        events.push_back(what + " " + std::to_string(controller->CurrentWaveIndex()));
        eventTimes.push_back(engine::Time::time());
    }

    test::EnemyPools pool;
    std::vector<std::string> events;
    std::vector<double> eventTimes;
};

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    // Leaves this helper on a length mismatch, before the loop could index past the end; the
    // calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kHalfFrame) << "release " << i;
}

TEST_F(WaveControllerTest, ThreeSinglesReleaseInsideStartWave) {
    Vorn_WaveController* controller =
        MakeController({test::Wave({test::Single("a"), test::Single("b"), test::Single("c")})});
    controller->StartWave();
    ASSERT_EQ(pool.releases.size(), 3u);
    EXPECT_EQ(pool.releases[2].key, "c");
    EXPECT_EQ(controller->EnemiesRemaining(), 3);
    EXPECT_TRUE(controller->AllEnemiesSpawned());
    EXPECT_THAT(events, ElementsAre("starts 0", "allSpawned 0"));
}

TEST_F(WaveControllerTest, DelayWaitsBetweenReleases) {
    Vorn_WaveController* controller =
        MakeController({test::Wave({test::Single("a"), test::Delay(2.0f), test::Single("b")})});
    controller->StartWave();
    RunUntilTime(3.0);
    ExpectTimes(pool.Times(), {0.0, 2.0});
}

TEST_F(WaveControllerTest, BundleReleasesOnItsScheduleThenMovesOn) {
    Vorn_WaveController* controller = MakeController({test::Wave({test::Bundle("a", 5, 1.0f), test::Single("b")})});
    controller->StartWave();
    RunUntilTime(6.0);
    // The bundle's five enemies come at 0 to 4; its last interval is waited out as well, so b
    // follows at 5.
    ExpectTimes(pool.Times(), {0.0, 1.0, 2.0, 3.0, 4.0, 5.0});
    EXPECT_EQ(pool.releases.back().key, "b");
}

TEST_F(WaveControllerTest, PausedBundleRetriesEveryHalfSecondAndItsScheduleShifts) {
    Vorn_WaveController* controller = MakeController({test::Wave({test::Bundle("a", 5, 1.0f)})});
    controller->StartWave();
    Vorn_WaveController::PauseWave();
    RunUntilTime(2.2);
    EXPECT_EQ(pool.releases.size(), 1u) << "retries at 1.0, 1.5 and 2.0 find the engine paused";
    Vorn_WaveController::ResumeWave();
    RunUntilTime(8.0);
    // The resume at 2.2 falls between retries, so the next one at 2.5 releases, and the remaining
    // three follow 1 s apart from there.
    ExpectTimes(pool.Times(), {0.0, 2.5, 3.5, 4.5, 5.5});
}

TEST_F(WaveControllerTest, OnlyBundlesHoldBackWhilePaused) {
    Vorn_WaveController* controller = MakeController(
        {test::Wave({test::Single("a"), test::Delay(1.0f), test::Single("b"), test::Bundle("c", 1, 0.0f)})});
    controller->StartWave();
    Vorn_WaveController::PauseWave();
    RunUntilTime(3.0);
    // Single b leaves at 1.0 in spite of the pause; the bundle reached at that point waits.
    ExpectTimes(pool.Times(), {0.0, 1.0});
    Vorn_WaveController::ResumeWave();
    // 0.6 s is longer than one retry interval of 0.5 s, so a retry must fall into it.
    RunUntilTime(3.6);
    ASSERT_EQ(pool.releases.size(), 3u);
    EXPECT_EQ(pool.releases[2].key, "c");
}

TEST_F(WaveControllerTest, EmptyBundleTakesNoTime) {
    // Five seconds per enemy times no enemy is no wait, so b comes out without a frame being run.
    Vorn_WaveController* controller = MakeController({test::Wave({test::Bundle("a", 0, 5.0f), test::Single("b")})});
    controller->StartWave();
    ASSERT_EQ(pool.releases.size(), 1u);
    EXPECT_EQ(pool.releases[0].key, "b");
}

TEST_F(WaveControllerTest, WaveEndsAtTheFirstCheckWithEveryEnemyInactiveAndTheNextStartsInThatStep) {
    Vorn_WaveController* controller =
        MakeController({test::Wave({test::Single("a"), test::Single("b")}), test::Wave({test::Single("c")})});
    controller->StartWave();
    EXPECT_EQ(controller->LastCompletedWave(), -1);
    RunUntilTime(0.7);
    EXPECT_EQ(controller->CurrentWaveIndex(), 0) << "the 0.5 s check still saw active enemies";
    pool.DeactivateAll();
    RunUntilTime(1.2);

    EXPECT_EQ(controller->LastCompletedWave(), 0);
    // The index moves on before the event fires, hence hasFinished 1 for wave 0. The enemies go
    // inactive at 0.7, the check at 1.0 sees it, and c is released in that same step.
    EXPECT_THAT(events, ElementsAre("starts 0", "allSpawned 0", "hasFinished 1", "starts 1", "allSpawned 1"));
    ExpectTimes(eventTimes, {0.0, 0.0, 1.0, 1.0, 1.0});
    ExpectTimes(pool.Times(), {0.0, 0.0, 1.0});
    EXPECT_TRUE(controller->CurrentlyInWave()) << "the second wave is running";
    EXPECT_TRUE(controller->AllEnemiesSpawned());
}

TEST_F(WaveControllerTest, FinalWaveFiresOnceAndLaterStartsDoNothing) {
    Vorn_WaveController* controller = MakeController({test::Wave({test::Single("a")})});
    controller->StartWave();
    pool.DeactivateAll();
    RunUntilTime(1.0);
    // With a single wave the index ends at 1, one past the last wave, and both closing events
    // report it.
    EXPECT_THAT(events, ElementsAre("starts 0", "allSpawned 0", "hasFinished 1", "final 1"));
    EXPECT_EQ(Vorn_WaveController::state, Vorn_State::FINISHED);
    EXPECT_EQ(controller->WaveRemaining(), 0);
    EXPECT_FALSE(controller->CurrentlyInWave());

    controller->StartWave();
    RunUntilTime(3.0);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(pool.releases.size(), 1u);
}

TEST_F(WaveControllerTest, UnknownPoolKeyDoesNotStallTheWave) {
    Vorn_WaveController* controller = MakeController({test::Wave({test::Single("ghost")})});
    engine::LogCapture log;
    controller->StartWave();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Pool key does not exist in pooler for NONE"));
    ASSERT_EQ(pool.releases.size(), 1u);
    // The failed release is still recorded, with a null enemy that must not count as active; so
    // the check at 0.5 can end the wave.
    EXPECT_EQ(pool.releases[0].enemy, nullptr);
    RunUntilTime(0.6);
    EXPECT_EQ(controller->LastCompletedWave(), 0);
}

TEST_F(WaveControllerTest, WaveThatReleasesNothingEndsAtTheFirstCheck) {
    Vorn_WaveController* controller =
        MakeController({test::Wave({test::Delay(1.0f)}), test::Wave({test::Single("a")})});
    controller->StartWave();
    RunUntilTime(1.6);
    EXPECT_EQ(controller->CurrentWaveIndex(), 1);
    // 1 s of delay, then the first check half a second later: the second wave starts at 1.5.
    ExpectTimes(pool.Times(), {1.5});
}

TEST_F(WaveControllerTest, ResetGoesBackToTheFirstWaveAndDeactivatesReleasedEnemies) {
    Vorn_WaveController* controller =
        MakeController({test::Wave({test::Single("a")}), test::Wave({test::Bundle("b", 5, 1.0f)})});
    controller->StartWave();
    pool.DeactivateAll();
    RunUntilTime(1.6);
    ASSERT_EQ(controller->CurrentWaveIndex(), 1);
    // One enemy in the first wave at 0, then two from the bundle, at 0.5 and 1.5.
    ASSERT_EQ(pool.releases.size(), 3u);

    controller->ResetCurrentWave();
    EXPECT_EQ(controller->CurrentWaveIndex(), 0);
    EXPECT_FALSE(pool.releases[1].enemy->activeSelf());
    EXPECT_FALSE(pool.releases[2].enemy->activeSelf());
    EXPECT_EQ(controller->EnemiesRemaining(), 2) << "the list is emptied by the next check, not by the reset";
    RunUntilTime(4.0);
    EXPECT_EQ(pool.releases.size(), 3u) << "the bundle's routine was stopped";

    controller->StartWave();
    EXPECT_EQ(pool.releases.back().key, "a");
}

TEST_F(WaveControllerTest, DeathsCountIntoTheRunningWave) {
    Vorn_WaveController* controller = MakeController({test::Wave({test::Bundle("a", 12, 1.0f)})});
    EXPECT_FLOAT_EQ(controller->WaveProgress(), 0.0f);
    controller->AddEnemyKilled(1);  // no wave running yet: not counted
    controller->StartWave();
    controller->AddEnemyKilled(3);
    // 3 of 12 is 0.25; had the early kill counted, it would be 4 of 12.
    EXPECT_FLOAT_EQ(controller->WaveProgress(), 0.25f);
}

TEST_F(WaveControllerTest, WaveWithoutEnemiesShowsNoProgress) {
    Vorn_WaveController* controller = MakeController({test::Wave({test::Delay(5.0f)})});
    controller->StartWave();
    controller->AddEnemyKilled(2);
    EXPECT_FLOAT_EQ(controller->WaveProgress(), 0.0f);
}

struct PlacementCase {
    const char* name;
    bool spawnAtTransform;
    bool withSpawnPoint;
    // Centre of the spawn area: the spawn point, the fixed position, or the origin when a spawn
    // point is wanted but none is there.
    engine::Vector3 expectedBase;
};

// Takes the fixture as its base and adds the parameter through WithParamInterface, as
// TestWithParam would bring in a second Test base.
class WaveControllerPlacementTest : public WaveControllerTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(WaveControllerPlacementTest, EnemiesAppearAroundTheBaseWithinTheRandomOffset) {
    const PlacementCase& placement = GetParam();
    Vorn_WaveController* controller = MakeController({test::Wave({test::Bundle("a", 20, 0.0f)})});
    controller->spawnAtTransform = placement.spawnAtTransform;
    controller->spawnPosition = {-3.0f, 2.0f, 0.0f};
    controller->randomSpawnPos = {1.0f, 0.5f, 0.0f};
    if (!placement.withSpawnPoint) controller->spawnTransforms.clear();
    controller->StartWave();
    // Thirty frames leave room for 20 enemies even at one release per frame.
    RunFrames(30);
    ASSERT_EQ(pool.releases.size(), 20u);
    for (const auto& release : pool.releases) {
        // For the spawn point at (8, 1) this allows x from 7 to 9 and y from 0.5 to 1.5; z has an
        // offset of 0 and must match exactly.
        EXPECT_LE(std::abs(release.position.x - placement.expectedBase.x), 1.0f);
        EXPECT_LE(std::abs(release.position.y - placement.expectedBase.y), 0.5f);
        EXPECT_EQ(release.position.z, placement.expectedBase.z);
    }
    const engine::Vector3 last = controller->LastSpawnPosition();
    EXPECT_EQ(last.x, pool.releases.back().position.x);
    EXPECT_EQ(last.y, pool.releases.back().position.y);
}

INSTANTIATE_TEST_SUITE_P(Placement, WaveControllerPlacementTest,
                         testing::Values(PlacementCase{"SpawnPoint", true, true, {8.0f, 1.0f, 0.0f}},
                                         PlacementCase{"FixedPosition", false, true, {-3.0f, 2.0f, 0.0f}},
                                         PlacementCase{"NoSpawnPoint", true, false, {0.0f, 0.0f, 0.0f}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
