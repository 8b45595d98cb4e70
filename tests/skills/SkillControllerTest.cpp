/*
 * Drives one skill controller through its effect and its cooldown in simulated time and counts the
 * events it raises. Trigger starts both timers together: the effect ends with OnStop and uses up a
 * held skill, and the cooldown ends with OnCooldownStop. A new trigger is accepted once both are
 * over, whichever lasts longer. The remaining tests cover a paused game, a forced stop and a
 * missing or zero duration.
 */
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "tests/skills/SkillsTestKit.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace Corvane::Brasswing;

// What a controller raised, counted.
struct EventCounts {
    int enter = 0;
    int update = 0;
    int cooldown = 0;
    int stop = 0;
    int stopWithType = 0;
    int cooldownStop = 0;

    // The listeners hold this object's address and are not removed, so it must stay in place as
    // long as the controller can raise events. A copy would not receive the counts.
    void Listen(SkillController& controller) {
        controller.OnTriggerEnter().AddListener([this] { ++enter; });
        controller.OnTriggerUpdate().AddListener([this] { ++update; });
        controller.OnCooldown().AddListener([this] { ++cooldown; });
        controller.OnStop().AddListener([this] { ++stop; });
        controller.OnStopWithType().AddListener([this](SkillCollectedType) { ++stopWithType; });
        controller.OnCooldownStop().AddListener([this] { ++cooldownStop; });
    }
};

class SkillControllerTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Build();
        slow = Controller(SkillCollectedType::ReduceHaftMovement);
        ASSERT_NE(slow, nullptr);
        // Listening starts after Build, so the counters hold what the test itself causes. The null
        // check comes first because the controller is dereferenced here.
        events.Listen(*slow);
    }

    SkillController* slow = nullptr;
    EventCounts events;
};

TEST_F(SkillControllerTest, AFreshControllerIsReadyWithFullTimers) {
    EXPECT_FALSE(slow->IsTriggered());
    EXPECT_FALSE(slow->IsCooldown());
    EXPECT_FLOAT_EQ(slow->CooldownTime(), 10.0f) << "timers are loaded at creation, without a HUD item";
    EXPECT_FLOAT_EQ(slow->TriggerProgress(), 1.0f);
    EXPECT_FLOAT_EQ(slow->cooldownProgress(), 1.0f);
}

TEST_F(SkillControllerTest, TheEffectEndsAfterFiveSecondsAndTheSkillIsReadyAfterTen) {
    manager->AddSkill(SkillCollectedType::ReduceHaftMovement, 2);
    slow->Trigger();
    EXPECT_TRUE(slow->IsTriggered());
    EXPECT_TRUE(slow->IsCooldown());
    EXPECT_EQ(events.enter, 1);

    // The checks sit a tenth of a second either side of the limits, since time advances in whole
    // frames. After 4.9 s the effect has 0.1 of 5 s left, a progress of 0.02.
    RunSeconds(4.9);
    EXPECT_TRUE(slow->IsTriggered());
    EXPECT_NEAR(slow->TriggerProgress(), 0.02f, 0.01f);
    EXPECT_EQ(events.stop, 0);

    RunSeconds(0.2);
    EXPECT_FALSE(slow->IsTriggered()) << "the effect ends at 5 s";
    EXPECT_TRUE(slow->IsCooldown());
    EXPECT_EQ(events.stop, 1);
    EXPECT_EQ(events.stopWithType, 1);
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::ReduceHaftMovement), 1) << "one used up at the end";
    EXPECT_FLOAT_EQ(slow->TriggerProgress(), 1.0f) << "the effect timer is reloaded when it ends";

    // At 5.1 s the effect is over but about 4.9 s of cooldown remain, so the cooldown alone
    // refuses this trigger.
    slow->Trigger();
    EXPECT_EQ(events.enter, 1) << "still cooling down: refused";

    RunSeconds(4.8);
    EXPECT_TRUE(slow->IsCooldown());
    // Brings the total to 10.1 s, just past the cooldown; the step before ended at 9.9 s.
    RunSeconds(0.2);
    EXPECT_FALSE(slow->IsCooldown()) << "ready 10 s after the trigger";
    EXPECT_EQ(events.cooldownStop, 1);
    EXPECT_FLOAT_EQ(slow->CooldownTime(), 10.0f);

    slow->Trigger();
    EXPECT_EQ(events.enter, 2);
}

TEST_F(SkillControllerTest, UpdateEventsRunEveryFrameOfTheirTimerAndInTheFrameTheEffectEnds) {
    slow->Trigger();
    RunSeconds(5.1);
    // 5 s at 30 frames a second: the frame in which the effect ended counts too.
    EXPECT_NEAR(events.update, 150, 1);
    // The cooldown is still running after 5.1 s, so it reports in each of the 5.1 x 30 = 153
    // frames.
    EXPECT_NEAR(events.cooldown, 153, 1);
}

TEST_F(SkillControllerTest, ASkillWhoseEffectOutlastsItsCooldownWaitsForTheEffect) {
    slow->skillStat->timeTrigger = 4.0f;
    slow->skillStat->cooldownTime = 1.0f;
    // The timers were loaded when the controller was created, so changed durations take effect
    // only after loading them again.
    slow->LoadStat();
    slow->Trigger();
    // At 2 s the one-second cooldown is over and the four-second effect is not, which leaves the
    // effect as the sole reason for a refusal.
    RunSeconds(2.0);
    EXPECT_TRUE(slow->IsTriggered());
    EXPECT_FALSE(slow->IsCooldown());
    slow->Trigger();
    EXPECT_EQ(events.enter, 1) << "refused while the effect runs";
    RunSeconds(2.1);
    EXPECT_FALSE(slow->IsTriggered());
    slow->Trigger();
    EXPECT_EQ(events.enter, 2);
}

TEST_F(SkillControllerTest, TriggeringTwiceInARowStartsOneEffectAndLogsOnce) {
    engine::LogCapture log;
    slow->Trigger();
    slow->Trigger();
    EXPECT_EQ(events.enter, 1);
    int lines = 0;
    // Matches the whole text, so other log lines are not counted.
    for (const auto& line : log.Lines()) lines += line.text == "Skill Was Trigger" ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(SkillControllerTest, APausedGameHoldsBothTimers) {
    slow->Trigger();
    RunSeconds(1.0);
    engine::Time::SetTimeScale(0.0f);
    // These seconds pass in frames but not in scaled time, so the cooldown stays at 10 - 1 = 9 s
    // and the effect keeps its remaining 4 s.
    RunSeconds(10.0);
    EXPECT_TRUE(slow->IsTriggered());
    EXPECT_NEAR(slow->CooldownTime(), 9.0f, 0.05f);
    // The time scale is shared engine state, so it is put back for the code that runs after this
    // test.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SkillControllerTest, ForceStopResetsWithoutEventsOrCountChange) {
    manager->AddSkill(SkillCollectedType::ReduceHaftMovement, 1);
    slow->Trigger();
    RunSeconds(2.0);
    // Comes two seconds into the effect, when neither timer is full. It takes another path than
    // the normal end: no listener is called and the held skill is not used up.
    slow->ForceStop();
    EXPECT_FALSE(slow->IsTriggered());
    EXPECT_FALSE(slow->IsCooldown());
    EXPECT_FLOAT_EQ(slow->TriggerProgress(), 1.0f);
    EXPECT_FLOAT_EQ(slow->CooldownTime(), 10.0f);
    EXPECT_EQ(events.stop, 0);
    EXPECT_EQ(events.cooldownStop, 0);
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::ReduceHaftMovement), 1);
}

TEST_F(SkillControllerTest, ProgressWithoutAStatOrWithAZeroDurationIsZero) {
    // Progress is the remaining time divided by the stat's duration, read at the call, so the zero
    // acts without loading the timers again.
    slow->skillStat->timeTrigger = 0.0f;
    EXPECT_FLOAT_EQ(slow->TriggerProgress(), 0.0f) << "no division by a zero duration";
    slow->skillStat.reset();
    EXPECT_FLOAT_EQ(slow->TriggerProgress(), 0.0f);
    EXPECT_FLOAT_EQ(slow->cooldownProgress(), 0.0f);
}

}  // namespace
}  // namespace test
