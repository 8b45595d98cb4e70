/*
 * Checks how many skills of each type are held and what the manager does with the controllers
 * behind them, using the four skills of the test kit. Tests change the counts by adding, removing,
 * stopping or clearing and read them back by type. Others post the end of a level through the
 * event dispatcher or switch the manager's object off, because both the reset of running skills
 * and combat's access through CombatSeams depend on the manager being enabled.
 */
#include "combat/CombatSeams.h"
#include "framework/ActionManagerExtension.h"
#include "tests/skills/SkillsTestKit.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace Corvane::Brasswing;
using Corvane::ActionEventDispatcher::ActionManagerExtension;

// Builds at once, so these tests run on the default assets; changing assets in a test body would
// come too late for the first manager.
class SkillCollectedManagerTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Build();
    }
};

TEST_F(SkillCollectedManagerTest, EveryAuthoredTypeStartsAtZeroAndOneCollectedMakesOne) {
    for (const auto& [type, count] : manager->SkillCollecteds()) EXPECT_EQ(count, 0) << engine::EnumName(type);
    EXPECT_EQ(manager->SkillCollecteds().size(), 4u);
    manager->AddSkill(SkillCollectedType::RainOfMissile, 1);
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::RainOfMissile), 1);
}

TEST_F(SkillCollectedManagerTest, CollectingStopsAtTheCapacityTestedBeforeAdding) {
    struct Case {
        int start;
        int amount;
        int expected;
        const char* why;
    };
    // Capacity 3 for every skill of the fixture.
    const Case cases[] = {
        {0, 1, 1, "below capacity: added"},
        {2, 1, 3, "reaches capacity"},
        {3, 1, 3, "at capacity: unchanged"},
        {2, 2, 4, "just below capacity: the whole amount is added"},
        {4, 1, 4, "above capacity: unchanged"},
        {2, -1, 2, "a negative amount takes nothing away"},
        {2, 0, 2, "nothing added"},
    };
    // The capacity is compared with the count held before the addition. From 2 with capacity 3,
    // adding 2 passes the test and gives 4; from 3, adding 1 fails it and stays at 3.
    for (const Case& c : cases) {
        manager->ClearAll();
        // After ClearAll this makes a new entry, which takes its amount without a capacity test.
        // That is how a case can start at 4.
        manager->AddSkill(SkillCollectedType::FreezeAllEnemy, c.start);
        manager->AddSkill(SkillCollectedType::FreezeAllEnemy, c.amount);
        EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::FreezeAllEnemy), c.expected) << c.why;
    }
}

TEST_F(SkillCollectedManagerTest, AbsentTypesReadAsEmpty) {
    // Clearing removes the entries themselves instead of setting them to zero, which is what makes
    // the type absent for the calls below.
    manager->ClearAll();
    EXPECT_FALSE(manager->IsExist(SkillCollectedType::FreezeAllEnemy));
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::FreezeAllEnemy), 0);
    EXPECT_FALSE(manager->IsMaxCapacity(SkillCollectedType::FreezeAllEnemy));
    manager->RemoveSkill(SkillCollectedType::FreezeAllEnemy);
    EXPECT_FALSE(manager->IsExist(SkillCollectedType::FreezeAllEnemy)) << "removing an absent type adds nothing";
    // 7 is above the capacity of 3, yet it is stored whole because there was no earlier count to
    // test.
    manager->AddSkill(SkillCollectedType::FreezeAllEnemy, 7);
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::FreezeAllEnemy), 7) << "a new entry takes the amount";
}

TEST_F(SkillCollectedManagerTest, ControllersAndIconsAreFoundByType) {
    for (const auto& skill : assets.skills) {
        SkillController* controller = manager->GetSkillController(skill.type);
        ASSERT_NE(controller, nullptr) << engine::EnumName(skill.type);
        EXPECT_EQ(controller->type, skill.type);
        EXPECT_EQ(manager->SkillIconName(skill.type), skill.stat->skillIcon);
    }
    EXPECT_EQ(CombatSeams::SkillController(SkillCollectedType::FreezeAllEnemy),
              manager->GetSkillController(SkillCollectedType::FreezeAllEnemy))
        << "combat reaches the same controller through its seam";
}

TEST_F(SkillCollectedManagerTest, TheManagerIsCombatsCollectedSkillsOnlyWhileEnabled) {
    EXPECT_EQ(CombatSeams::CollectedSkills().Get(), manager);
    // Disabling withdraws the manager from the seam and enabling puts it back, so combat gets null
    // in between instead of a manager that is switched off.
    manager->gameObject()->SetActive(false);
    EXPECT_EQ(CombatSeams::CollectedSkills().Get(), nullptr);
    manager->gameObject()->SetActive(true);
    EXPECT_EQ(CombatSeams::CollectedSkills().Get(), manager);
}

TEST_F(SkillCollectedManagerTest, GameOverAndCompletionResetEveryRunningSkillWithoutEventsAndKeepTheCounts) {
    for (const GameState state : {GameState::Gameover, GameState::Completed}) {
        SCOPED_TRACE(std::string(engine::EnumName(state)));
        // The counts survive the first pass, so without this the second pass would begin with 2 +
        // 2 = 4 skills.
        manager->ClearAll();
        manager->AddSkill(SkillCollectedType::FreezeAllEnemy, 2);
        SkillController* freeze = Controller(SkillCollectedType::FreezeAllEnemy);
        int stops = 0;
        // Kept as a named object because the same action has to be handed to RemoveListener
        // afterwards.
        const engine::Action<> countStop([&stops] { ++stops; });
        freeze->OnStop().AddListener(countStop);
        freeze->Trigger();
        // Two seconds into a five-second effect the progress would be 0.6 and the cooldown 8 s, so
        // the full values below show a reset.
        RunSeconds(2.0);
        ActionManagerExtension::PostActionEvent(nullptr, state);
        EXPECT_FALSE(freeze->IsTriggered());
        EXPECT_FALSE(freeze->IsCooldown());
        EXPECT_FLOAT_EQ(freeze->TriggerProgress(), 1.0f);
        EXPECT_FLOAT_EQ(freeze->CooldownTime(), 10.0f);
        EXPECT_EQ(stops, 0) << "a running effect ends without OnStop";
        EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::FreezeAllEnemy), 2);
        // Two and six seconds make eight, past the moment at which the five-second effect would
        // have ended by itself.
        RunSeconds(6.0);
        EXPECT_EQ(stops, 0) << "and never stops later either";
        // The listener refers to a counter local to this pass, while the controller lives on into
        // the next.
        freeze->OnStop().RemoveListener(countStop);
    }
}

TEST_F(SkillCollectedManagerTest, ADisabledManagerIgnoresTheEndOfALevel) {
    SkillController* freeze = Controller(SkillCollectedType::FreezeAllEnemy);
    // Triggering the controller directly needs no held skill; the count is not checked at this
    // level.
    freeze->Trigger();
    manager->gameObject()->SetActive(false);
    ActionManagerExtension::PostActionEvent(nullptr, GameState::Gameover);
    EXPECT_TRUE(freeze->IsTriggered());
}

TEST_F(SkillCollectedManagerTest, StopByTypeEndsThatEffectAndUsesOneSkill) {
    manager->AddSkill(SkillCollectedType::ReduceHaftMovement, 2);
    Controller(SkillCollectedType::ReduceHaftMovement)->Trigger();
    // Stopping early still counts as an end of the effect, so one of the two skills is used up.
    manager->Stop(SkillCollectedType::ReduceHaftMovement);
    EXPECT_FALSE(Controller(SkillCollectedType::ReduceHaftMovement)->IsTriggered());
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::ReduceHaftMovement), 1);
    manager->Stop(SkillCollectedType::ReduceHaftMovement);
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::ReduceHaftMovement), 1)
        << "stopping a skill that is not running uses none up";
}

TEST_F(SkillCollectedManagerTest, TheDevelopmentAidAddsFiveSkills) {
    manager->AddRandomSkillForTest();
    int total = 0;
    // Summed over the types, so the result does not depend on which of them received the skills.
    for (const auto& entry : manager->SkillCollecteds()) total += entry.second;
    EXPECT_EQ(total, 5);
}

TEST_F(SkillCollectedManagerTest, ASecondManagerLeavesTheFirstInCharge) {
    manager->AddSkill(SkillCollectedType::FreezeAllEnemy, 1);
    SkillPrefabs::Build(assets);
    // Lets the second manager come up fully before checking that the first still holds the
    // instance, the seam and its count.
    RunFrames(1);
    EXPECT_EQ(SkillCollectedManager::Ins(), manager);
    EXPECT_EQ(CombatSeams::CollectedSkills().Get(), manager);
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::FreezeAllEnemy), 1);
}

}  // namespace
}  // namespace test
