/*
 * Checks a repeating timer that reports either "reached" or "waiting" when it is evaluated. The
 * start of the current period is kept in the save data under the action's name, so the timer goes
 * on across a relaunch. The tests move the clock, evaluate the action and compare the order of
 * events and the stored start.
 */
#include "skills/RepeatingAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "tests/skills/BoosterKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Corvane::Brasswing {
namespace {

using namespace std::chrono;

class RepeatingActionTest : public test::BoosterLaunchTest {
protected:
    // A 60 s period first found over 10 s after its very first start.
    RepeatingAction* StartAction() {
        auto* action = engine::GameObject::Create("Action")->AddComponent<RepeatingAction>("reward", 60, 10);
        // The listeners are added before the frame below, because the first evaluation happens in
        // that frame and its event would otherwise be missed.
        action->onActionReached.AddListener([this] { events += "reached "; });
        action->onActionWaiting.AddListener([this] { events += "waiting "; });
        RunFrames(1);
        return action;
    }
    double Stored() const { return TimeActionHelper::GetActionTime(TimeActions(), "reward"); }

    std::string events;
};

TEST_F(RepeatingActionTest, TheFirstStartPlacesThePeriodSoItIsOverAfterTheInTime) {
    RepeatingAction* action = StartAction();
    EXPECT_EQ(events, "waiting ");
    // The start is placed 50 s in the past, so the 60 s period ends 10 s after the launch. At 9.9
    // s it still runs, and at exactly 10 s it counts as over.
    EXPECT_DOUBLE_EQ(Stored(), kFirstLaunchLocal - 60.0 + 10.0);
    clock->Advance(milliseconds{9'900});
    EXPECT_FALSE(action->IsActionReached());
    clock->Advance(milliseconds{100});
    EXPECT_TRUE(action->IsActionReached());

    Relaunch();
    EXPECT_DOUBLE_EQ(Stored(), kFirstLaunchLocal - 50.0) << "saved at the first start";
}

TEST_F(RepeatingActionTest, AnEvaluationOfAPeriodThatIsOverStartsTheNextOneAndSavesIt) {
    RepeatingAction* action = StartAction();
    clock->Advance(seconds{10});
    events.clear();
    action->UpdateAction();
    EXPECT_EQ(events, "reached ");
    EXPECT_DOUBLE_EQ(Stored(), kFirstLaunchLocal + 10.0) << "the next period starts now";
    // Evaluated again at the same moment, the period that has just begun still runs, so the event
    // is "waiting".
    action->UpdateAction();
    EXPECT_EQ(events, "reached waiting ");

    // The saved period began at launch + 10, so another 60 s completes it. The action created
    // after the relaunch finds that record, and its 10 s for a very first start does not apply.
    clock->Advance(seconds{60});
    Relaunch();
    events.clear();
    StartAction();
    EXPECT_EQ(events, "reached ") << "the saved period ran out while the game was closed";
}

TEST_F(RepeatingActionTest, WithoutSaveDataNothingIsEvaluated) {
    // The save data goes before the action is created, and the log is captured from then on, so
    // the warning of the first evaluation is caught.
    engine::Object::Destroy(objects.saveData->gameObject());
    RunFrames(1);
    engine::LogCapture log;
    RepeatingAction* action = StartAction();
    EXPECT_EQ(events, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the time action reward is not evaluated"));
    EXPECT_TRUE(action->IsActionReached()) << "no record: the period counts as over";
}

}  // namespace
}  // namespace Corvane::Brasswing
