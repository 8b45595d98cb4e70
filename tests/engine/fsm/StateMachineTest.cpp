/*
 * Pins down the order in which a state machine calls its enter, update, fixed and exit handlers,
 * above all when a handler itself asks for another state. SetUp gives each Mode handlers that
 * write a line to the log, and a test may replace one mode's set to add an action. Tests then
 * change state or update, and compare the lines that Take hands over and clears. Walker shows the
 * same machine driven by a behaviour in real frames.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/fsm/StateMachine.h"
#include "tests/support/HeadlessTest.h"

#include <array>
#include <string>
#include <vector>

namespace {

enum class Mode { Idle, Walk, Attack, Dead };

}  // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after. It also has to follow Mode, which it
// names.
template <>
struct engine::EnumNames<Mode> {
    // The names stand in the order of the enumerators: index 2 is both Mode::Attack and "Attack".
    static constexpr std::array names{"Idle", "Walk", "Attack", "Dead"};
};

namespace {

using Calls = std::vector<std::string>;

// A machine whose handlers write "enter Walk", "update Idle", ... into a log; tests add
// behaviour to single handlers on top.
class StateMachineTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        for (Mode mode : {Mode::Idle, Mode::Walk, Mode::Attack, Mode::Dead}) Record(mode);
    }

    // Replaces the mode's whole set of handlers, so calling it with the mode alone takes earlier
    // added actions away again and leaves plain logging. The arguments go by position; an empty {}
    // skips one.
    void Record(Mode mode, std::function<void()> onEnter = {}, std::function<void()> onUpdate = {},
                std::function<void()> onExit = {}) {
        const std::string name(engine::EnumName(mode));
        fsm.SetHandlers(mode, {.enter = Logged("enter " + name, onEnter),
                               .update = Logged("update " + name, onUpdate),
                               .fixedUpdate = Logged("fixed " + name, {}),
                               .exit = Logged("exit " + name, onExit)});
    }

    std::function<void()> Logged(std::string line, std::function<void()> then) {
        return [this, line, then] {
            // The line is written before the extra action runs, so whatever a nested ChangeState
            // logs comes after the handler that asked for it.
            log.push_back(line);
            if (then) then();
        };
    }

    Calls Take() {
        Calls taken = log;
        log.clear();
        return taken;
    }

    engine::StateMachine<Mode> fsm;
    Calls log;
};

TEST_F(StateMachineTest, StartsInNoStateAndFirstChangeOnlyEnters) {
    EXPECT_FALSE(fsm.CurrentState().has_value());
    EXPECT_EQ(fsm.CurrentStateName(), "");
    fsm.Update();
    fsm.FixedUpdate();
    EXPECT_EQ(Take(), Calls{}) << "no state, no handler";

    // With no state before it there is nothing to exit, so a single line is expected.
    fsm.ChangeState(Mode::Walk);
    EXPECT_EQ(Take(), (Calls{"enter Walk"}));
    EXPECT_EQ(fsm.CurrentState(), Mode::Walk);
    EXPECT_TRUE(fsm.IsInState(Mode::Walk));
    EXPECT_EQ(fsm.CurrentStateName(), "Walk");
}

TEST_F(StateMachineTest, ChangesExitTheOldStateThenEnterTheNew) {
    struct Case {
        const char* what;
        Mode to;
        engine::Reentry reentry;
        Calls expected;
    };
    const Case cases[] = {
        {"to another state", Mode::Attack, engine::Reentry::Ignore, {"exit Idle", "enter Attack"}},
        {"to the current state", Mode::Idle, engine::Reentry::Ignore, {}},
        {"to the current state, restarting", Mode::Idle, engine::Reentry::Restart, {"exit Idle", "enter Idle"}},
    };
    for (const Case& c : cases) {
        // Every case reaches Idle by a real change from Dead, whatever state the case before it
        // ended in. Take then throws the setup lines away.
        fsm.ChangeState(Mode::Dead);
        fsm.ChangeState(Mode::Idle);
        Take();
        fsm.ChangeState(c.to, c.reentry);
        EXPECT_EQ(Take(), c.expected) << c.what;
        EXPECT_EQ(fsm.CurrentState(), c.to) << c.what;
    }
}

TEST_F(StateMachineTest, UpdateAndFixedUpdateRunOnlyTheCurrentState) {
    fsm.ChangeState(Mode::Walk);
    Take();
    fsm.Update();
    fsm.FixedUpdate();
    fsm.FixedUpdate();
    EXPECT_EQ(Take(), (Calls{"update Walk", "fixed Walk", "fixed Walk"}));
}

TEST_F(StateMachineTest, ChangingStateInsideUpdateFinishesThatUpdate) {
    // An idle unit that starts shooting in step 2 still plays its idle animation in step 3.
    Record(Mode::Idle, {}, [this] {
        // Asked for from an update handler, the change runs at once inside this call, so "exit
        // Idle" and "enter Attack" are logged before the next line. Enter and exit handlers are
        // treated differently: their requests wait.
        fsm.ChangeState(Mode::Attack);
        log.push_back("rest of update Idle");
    });
    fsm.ChangeState(Mode::Idle);
    Take();
    fsm.Update();
    EXPECT_EQ(Take(), (Calls{"update Idle", "exit Idle", "enter Attack", "rest of update Idle"}))
        << "the new state's update waits for the next frame";
    fsm.Update();
    EXPECT_EQ(Take(), (Calls{"update Attack"}));
}

TEST_F(StateMachineTest, ChangesFromEnterOrExitHandlersWaitForTheRunningChange) {
    Record(Mode::Attack, [this] { fsm.ChangeState(Mode::Idle); });
    Record(Mode::Walk, {}, {}, [this] { fsm.ChangeState(Mode::Dead); });
    fsm.ChangeState(Mode::Walk);
    Take();

    // Leaving Walk asks for Dead, then entering Attack asks for Idle, so two requests are waiting
    // when Attack has been entered. Dead is entered and left again before Idle, because no request
    // is dropped in favour of a later one.
    fsm.ChangeState(Mode::Attack);
    EXPECT_EQ(Take(), (Calls{"exit Walk", "enter Attack", "exit Attack", "enter Dead", "exit Dead", "enter Idle"}))
        << "both requests wait until Attack is entered, then run in the order they were made";
    EXPECT_EQ(fsm.CurrentState(), Mode::Idle);
}

TEST_F(StateMachineTest, EndlessChainsOfChangesAreCutOff) {
    // Walk and Idle each ask for the other on entry, so without a limit this chain would not end.
    Record(Mode::Walk, [this] { fsm.ChangeState(Mode::Idle); });
    Record(Mode::Idle, [this] { fsm.ChangeState(Mode::Walk); });
    engine::LogCapture capture;
    fsm.ChangeState(Mode::Walk);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "more than 64 state changes in a row"));
    // The first change logs one line and the 63 after it log two each: 1 + 2 * 63 = 127.
    EXPECT_EQ(Take().size(), 2u * 64u - 1u) << "one enter for the first change, exit and enter for each after";

    // Puts back handlers that only log, which breaks the loop before the machine is used again.
    Record(Mode::Walk);
    Record(Mode::Idle);
    fsm.ChangeState(Mode::Attack);
    EXPECT_EQ(fsm.CurrentState(), Mode::Attack) << "the machine still works afterwards";
}

TEST_F(StateMachineTest, StatesWithoutHandlersAndHandlersReplacingThemselves) {
    engine::StateMachine<Mode> bare;
    bare.ChangeState(Mode::Dead);
    bare.Update();
    bare.FixedUpdate();
    bare.ChangeState(Mode::Idle);
    EXPECT_EQ(bare.CurrentState(), Mode::Idle);

    // The handler swaps out the set it is running from. The state stays Walk, so the second Update
    // finds no handler and two updates leave one line.
    Record(Mode::Walk, {}, [this] { fsm.SetHandlers(Mode::Walk, {}); });
    fsm.ChangeState(Mode::Walk);
    Take();
    fsm.Update();
    fsm.Update();
    EXPECT_EQ(Take(), (Calls{"update Walk"})) << "the running handler survives being replaced; then Walk has none";
}

// The owner drives the machine from its own frame and physics-step notifications.
class Walker : public engine::Behaviour {
public:
    Walker() {
        // Only two handlers are set; the machine accepts a state whose enter and exit are missing.
        // They capture this, and the machine that holds them is a member, so they do not outlive
        // the Walker.
        m_fsm.SetHandlers(Mode::Walk, {.update = [this] { ++updates; }, .fixedUpdate = [this] { ++fixedSteps; }});
    }
    void OnEnable() override { m_fsm.ChangeState(Mode::Walk); }
    void Update() override { m_fsm.Update(); }
    void FixedUpdate() override { m_fsm.FixedUpdate(); }

    int updates = 0;
    int fixedSteps = 0;

private:
    engine::StateMachine<Mode> m_fsm;
};

TEST_F(StateMachineTest, DrivenByItsOwnerEveryFrameAndPhysicsStep) {
    Walker* walker = engine::GameObject::Create("Walker")->AddComponent<Walker>();
    RunFrames(3);  // 0.1 s: three frames, five physics steps
    EXPECT_EQ(walker->updates, 3);
    // Five steps in three frames means that some frame holds more than one step, so the two
    // counters cannot be driven from one callback.
    EXPECT_EQ(walker->fixedSteps, 5);
}

}  // namespace
