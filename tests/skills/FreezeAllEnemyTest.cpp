/*
 * Checks when a freeze beeps, by comparing the recorded times of played sounds with the moment of
 * the trigger. The sounds are collected in a list that lasts for the whole test, so a beep from an
 * earlier trigger stays visible after a restart.
 */
#include "engine/core/Time.h"
#include "tests/skills/SkillsTestKit.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace Corvane::Brasswing;

class FreezeAllEnemyTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Build();
        freeze = Controller(SkillCollectedType::FreezeAllEnemy);
        ASSERT_NE(freeze, nullptr);
    }

    // Gives the recorded times relative to start and checks the clip of each on the way, so a
    // foreign sound fails the test too. A sound played before start comes out negative.
    std::vector<double> BeepTimesAfter(double start) const {
        std::vector<double> times;
        for (const auto& played : sounds.played) {
            EXPECT_EQ(played.clip, "freeze_sound");
            times.push_back(played.time - start);
        }
        return times;
    }

    SkillController* freeze = nullptr;
};

TEST_F(FreezeAllEnemyTest, AFiveSecondFreezeBeepsEverySecondWhileItRuns) {
    const double start = engine::Time::time();
    freeze->Trigger();
    // Runs 3 s past the end of the freeze, so a count of exactly five also shows that the beeping
    // stops. The tolerance of 0.07 s is about two frames.
    RunSeconds(8.0);
    const std::vector<double> times = BeepTimesAfter(start);
    ASSERT_EQ(times.size(), 5u);
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], static_cast<double>(i + 1), 0.07) << "beep " << i + 1;
}

TEST_F(FreezeAllEnemyTest, AFreezeWithoutASoundOrStatIsSilent) {
    // The order matters: the first pass clears the sound through skillStat, which the second pass
    // removes.
    for (const bool dropStat : {false, true}) {
        freeze->ForceStop();
        if (dropStat)
            freeze->skillStat.reset();
        else
            freeze->skillStat->triggerSoundFx.clear();
        freeze->Trigger();
        RunSeconds(6.0);
        EXPECT_TRUE(sounds.played.empty()) << (dropStat ? "no stat" : "no sound");
    }
}

TEST_F(FreezeAllEnemyTest, TheEndOfALevelSilencesARunningFreeze) {
    freeze->Trigger();
    // One beep is due at 1 s. If the freeze kept running, the 5 s below would add more.
    RunSeconds(1.5);
    manager->StopAll();
    RunSeconds(5.0);
    EXPECT_EQ(sounds.played.size(), 1u) << "only the beep before the level ended";
}

TEST_F(FreezeAllEnemyTest, AFreezeTriggeredAgainRightAfterAResetBeepsOncePerSecond) {
    freeze->Trigger();
    // Stopped before the first beep is due. A leftover of the first run would beep 0.5 s and 1.5 s
    // after the restart and push the count above two.
    RunSeconds(0.5);
    freeze->ForceStop();
    freeze->Trigger();
    const double restart = engine::Time::time();
    RunSeconds(2.2);
    const std::vector<double> times = BeepTimesAfter(restart);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 1.0, 0.07);
    EXPECT_NEAR(times[1], 2.0, 0.07);
}

TEST_F(FreezeAllEnemyTest, ADisabledFreezeDoesNotStartBeeping) {
    freeze->SetEnabled(false);
    freeze->Trigger();
    RunSeconds(2.0);
    EXPECT_TRUE(sounds.played.empty());
}

}  // namespace
}  // namespace test
