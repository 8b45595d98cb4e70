/*
 * Exercises coroutines from start to end through a Host whose routines note each step in a
 * journal. Every note carries the frame number, so one comparison checks both the order of the
 * steps and the frame in which they ran. StartCoroutine runs the body up to its first wait, and
 * RunFrames then lets the scheduler resume what is due. The tests cover waits on time, conditions
 * and child routines, then the ways a routine can end: stopping, deactivation, destruction and an
 * exception.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessTest.h"

#include <stdexcept>

namespace {

using Journal = std::vector<std::string>;

class Host : public engine::Behaviour {
public:
    Journal journal;
    bool flag = false;

    // Adds the current frame, so a note of "b" during frame 1 is stored as "b@1".
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(engine::Time::frameCount())); }

    engine::Routine Frames() {
        Note("a");
        co_await engine::WaitForNextFrame{};
        Note("b");
        co_await engine::WaitForNextFrame{};
        Note("c");
    }
    engine::Routine Seconds(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        Note("scaled");
    }
    engine::Routine RealSeconds(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        Note("real");
    }
    engine::Routine UntilFlag() {
        // The condition reads the flag through the host at each check, so a change made between
        // frames is seen by the next one. The host must outlive the wait.
        co_await engine::WaitUntil{[this] { return flag; }};
        Note("flag");
    }
    engine::Routine Child() {
        Note("child start");
        co_await engine::WaitForSeconds{0.2f};
        Note("child end");
    }
    engine::Routine Parent() {
        Note("parent start");
        // The parent resumes only when the child has finished, so "parent end" follows "child
        // end".
        co_await Child();
        Note("parent end");
    }
    engine::Routine Forever() {
        while (true) {
            Note("tick");
            co_await engine::WaitForNextFrame{};
        }
    }
    engine::Routine StopsItself() {
        Note("before");
        // Called while this very routine is running, so the stop cannot cut it off in the middle;
        // the note after it is still written.
        StopAllCoroutines();
        Note("still runs to its next wait");
        co_await engine::WaitForNextFrame{};
        Note("never");
    }
    engine::Routine ZeroSeconds() {
        co_await engine::WaitForSeconds{0.0f};
        Note("zero");
    }
    engine::Routine StartsOnAndSwitchesOff(Host* other) {
        // Forever writes its first tick inside this call, before the object is switched off on the
        // next line.
        other->StartCoroutine(other->Forever());
        other->gameObject()->SetActive(false);
        Note("switched off");
        co_await engine::WaitForNextFrame{};
        Note("goes on");
    }
    engine::Routine Throws() {
        // Waiting first makes the exception come out of a frame's resume and not out of
        // StartCoroutine.
        co_await engine::WaitForNextFrame{};
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Replaces the runner after the base set-up with one that advances 0.1 s per frame, so a
        // wait of 0.3 s ends in frame 3. The frame numbers expected below rest on this step.
        runner = engine::HeadlessRunner(0.1);
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    host->StartCoroutine(host->Frames());
    EXPECT_EQ(host->journal, (Journal{"a@0"})) << "the first step runs inside StartCoroutine";
    RunFrames(3);
    EXPECT_EQ(host->journal, (Journal{"a@0", "b@1", "c@2"}));
    EXPECT_EQ(engine::RoutineScheduler::Get().RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledSecondsPauseWithTheGameRealSecondsDoNot) {
    host->StartCoroutine(host->Seconds(0.3f));
    host->StartCoroutine(host->RealSeconds(0.3f));
    engine::Time::SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_EQ(host->journal, (Journal{"real@3"}));
    // The first five frames add no scaled time, so the 0.3 s wait begins to count only now and
    // ends three frames later, in frame 8.
    engine::Time::SetTimeScale(1.0f);
    RunFrames(3);
    EXPECT_EQ(host->journal, (Journal{"real@3", "scaled@8"}));
}

TEST_F(RoutineTest, WaitsUntilAConditionAndForAnotherRoutine) {
    host->StartCoroutine(host->UntilFlag());
    host->StartCoroutine(host->Parent());
    RunFrames(1);
    // Set after frame 1, so frame 2 is the first to see it. The child's 0.2 s also run out in
    // frame 2, and the parent goes on in that same frame.
    host->flag = true;
    RunFrames(2);
    EXPECT_EQ(host->journal, (Journal{"parent start@0", "child start@0", "flag@2", "child end@2", "parent end@2"}));
}

TEST_F(RoutineTest, StopOneOrAll) {
    engine::RoutineHandle forever = host->StartCoroutine(host->Forever());
    host->StartCoroutine(host->Seconds(0.2f));
    RunFrames(1);
    host->StopCoroutine(forever);
    EXPECT_FALSE(engine::RoutineScheduler::Get().IsRunning(forever));
    RunFrames(2);
    EXPECT_EQ(host->journal, (Journal{"tick@0", "tick@1", "scaled@2"}));
    host->StartCoroutine(host->Forever());
    host->StopAllCoroutines();
    RunFrames(2);
    // Three notes from before, plus the tick that the new routine wrote at once when it started;
    // the two frames after the stop add none.
    EXPECT_EQ(host->journal.size(), 4u);
}

TEST_F(RoutineTest, AStopFromInsideTakesEffectAtTheNextWait) {
    host->StartCoroutine(host->StopsItself());
    RunFrames(2);
    EXPECT_EQ(host->journal, (Journal{"before@0", "still runs to its next wait@0"}));
}

TEST_F(RoutineTest, RoutinesEndWhenTheHostIsDeactivatedOrDestroyed) {
    host->StartCoroutine(host->Forever());
    host->gameObject()->SetActive(false);
    // Off and on again with no frame between, which shows that the deactivation itself ends the
    // routine.
    host->gameObject()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(host->journal, (Journal{"tick@0"})) << "reactivation does not bring it back";

    host->StartCoroutine(host->Forever());
    engine::Object::Destroy(host->gameObject());
    RunFrames(1);
    EXPECT_EQ(engine::RoutineScheduler::Get().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithOneError) {
    host->gameObject()->SetActive(false);
    engine::LogCapture capture;
    const engine::RoutineHandle handle = host->StartCoroutine(host->Frames());
    // A refused start gives back an empty handle, and the empty journal shows that not even the
    // first step ran.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(host->journal.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'Host' is inactive"));
}

TEST_F(RoutineTest, AnErrorInsideARoutineEndsOnlyThatRoutine) {
    engine::LogCapture capture;
    host->StartCoroutine(host->Throws());
    // Started after the one that throws, and it must be the one routine still counted at the end.
    host->StartCoroutine(host->Forever());
    RunFrames(2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(engine::RoutineScheduler::Get().RunningCount(), 1u);
}

TEST_F(RoutineTest, ZeroSecondsWaitsForTheNextFrame) {
    host->StartCoroutine(host->ZeroSeconds());
    EXPECT_TRUE(host->journal.empty());
    RunFrames(1);
    EXPECT_EQ(host->journal, (Journal{"zero@1"}));
}

TEST_F(RoutineTest, StoppingAParentThatAwaitsAChildEndsBoth) {
    const engine::RoutineHandle parent = host->StartCoroutine(host->Parent());
    RunFrames(1);
    host->StopCoroutine(parent);
    // The child's wait would have ended in frame 2, so running on to frame 4 proves that it was
    // stopped along with its parent.
    RunFrames(3);
    EXPECT_EQ(host->journal, (Journal{"parent start@0", "child start@0"}));
    EXPECT_EQ(engine::RoutineScheduler::Get().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStartAnotherOnAnObjectAndThenSwitchItOff) {
    Host* other = engine::GameObject::Create("Other")->AddComponent<Host>();
    host->StartCoroutine(host->StartsOnAndSwitchesOff(other));
    RunFrames(2);
    EXPECT_EQ(other->journal, (Journal{"tick@0"})) << "the routine on the switched-off object ended";
    EXPECT_EQ(host->journal, (Journal{"switched off@0", "goes on@1"}));
}

}  // namespace
