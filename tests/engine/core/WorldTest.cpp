/*
 * Checks when a behaviour's callbacks run if the world changes in the middle of a phase. Recorders
 * write each callback into one shared journal, while an Actor makes the change from inside its own
 * Start or Update. Creation order matters in these cases, because the walk goes in that order: a
 * change to a later behaviour is seen in the same frame, a change to an earlier one in the next.
 * The usual course is to set up, clear the journal, run frames and compare what was written.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/LifecycleRecorder.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

using engine::GameObject;
using Journal = std::vector<std::string>;

// Runs the given actions in its own Start and Update, to change the world in mid-phase.
class Actor : public engine::Behaviour {
public:
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    void Start() override {
        // Calling an empty std::function throws, so an actor with no action set has to skip the
        // call.
        if (onStart) onStart();
    }
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class WorldTest : public test::HeadlessTest {
protected:
    // Every recorder made here gets the address of the same journal, so lines from several objects
    // keep their true order. The label is the prefix of each line: "t" gives "t.Update". Awake and
    // OnEnable are written during this call unless a ConstructionScope is open.
    GameObject* Recorded(const std::string& label, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(label, parent);
        object->AddComponent<test::LifecycleRecorder>(&journal, label);
        return object;
    }
    // An actor has no recorder and so leaves no lines of its own in the journal.
    Actor* MakeActor() { return GameObject::Create("actor")->AddComponent<Actor>(); }
    // The journal without the fixed and late steps, which these cases do not look at.
    Journal Seen() const {
        Journal kept;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(kept), [](const std::string& line) {
            // The match is on part of the line, so "t.LateUpdate" is dropped and "t.Update" stays.
            // A label that contained either word would lose all its lines.
            return line.find("FixedUpdate") == std::string::npos && line.find("LateUpdate") == std::string::npos;
        });
        return kept;
    }
    Journal journal;
};

// A change made by an earlier behaviour's Update to a later one that has started; prepare
// puts the later one in place before the frame.
using Change = std::function<void(GameObject* target, GameObject* inactiveParent, GameObject* activeParent)>;
struct MidUpdateCase {
    const char* name;
    Change prepare;
    Change change;
    // What Seen() holds after the one frame in which the change is made.
    Journal expected;
};

class MidUpdateChangeTest : public WorldTest, public ::testing::WithParamInterface<MidUpdateCase> {};

// The actor is created before the target, so its Update comes first and the walk has yet to reach
// the target when the change happens. Switching the target off therefore takes away its Update in
// that same frame, and switching it on adds one.
TEST_P(MidUpdateChangeTest, TheWalkSeesTheChangeWhenItReachesTheBehaviour) {
    const MidUpdateCase& c = GetParam();
    Actor* actor = MakeActor();
    GameObject* inactiveParent = GameObject::Create("off");
    inactiveParent->SetActive(false);
    GameObject* activeParent = GameObject::Create("on");
    GameObject* target = Recorded("t");
    // This frame takes actor and target past their Start, which keeps "t.Start" out of the
    // expected lines.
    RunFrames(1);
    c.prepare(target, inactiveParent, activeParent);
    // The prepared state lasts a whole frame before the change, so a target switched off here has
    // really missed an Update. The lines this writes are then cleared.
    RunFrames(1);
    journal.clear();

    bool changed = false;
    actor->onUpdate = [&] {
        if (changed) return;
        changed = true;
        c.change(target, inactiveParent, activeParent);
    };
    RunFrames(1);
    EXPECT_EQ(Seen(), c.expected) << c.name;
}

const Change kNothing = [](GameObject*, GameObject*, GameObject*) {};
const Change kSwitchOff = [](GameObject* t, GameObject*, GameObject*) { t->SetActive(false); };
const Change kSwitchOn = [](GameObject* t, GameObject*, GameObject*) { t->SetActive(true); };
// The target's own active flag is not touched; it stops being active only through its new parent.
const Change kUnderInactive = [](GameObject* t, GameObject* off, GameObject*) {
    t->transform()->SetParent(off->transform());
};
const Change kUnderActive = [](GameObject* t, GameObject*, GameObject* on) {
    t->transform()->SetParent(on->transform());
};

// In the third case prepare switches the target off, so the measured frame begins with it asleep.
// The actor switches it on, which writes "t.OnEnable" at once, and the walk then reaches it and
// writes "t.Update".
INSTANTIATE_TEST_SUITE_P(
    Changes, MidUpdateChangeTest,
    ::testing::Values(MidUpdateCase{"switched off", kNothing, kSwitchOff, {"t.OnDisable"}},
                      MidUpdateCase{"moved under an inactive parent", kNothing, kUnderInactive, {"t.OnDisable"}},
                      MidUpdateCase{"switched on again", kSwitchOff, kSwitchOn, {"t.OnEnable", "t.Update"}},
                      MidUpdateCase{"moved from an inactive parent to an active one",
                                    kUnderInactive,
                                    kUnderActive,
                                    {"t.OnEnable", "t.Update"}}),
    [](const ::testing::TestParamInfo<MidUpdateCase>& testInfo) {
        // Test names may not contain spaces, so "switched off" becomes "switched_off".
        std::string name = testInfo.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The mirror of MidUpdateChangeTest: the recorder is created before the actor, so its turn is over
// when the actor switches it on. OnEnable still runs at once; only Update waits.
TEST_F(WorldTest, AnEarlierBehaviourSwitchedOnDuringUpdateWaitsForTheNextFrame) {
    GameObject* early = Recorded("e");
    Actor* actor = MakeActor();
    RunFrames(1);
    early->SetActive(false);
    journal.clear();
    actor->onUpdate = [&] { early->SetActive(true); };
    RunFrames(1);
    EXPECT_EQ(Seen(), (Journal{"e.OnEnable"})) << "the walk had passed it";
    journal.clear();
    actor->onUpdate = nullptr;
    RunFrames(1);
    EXPECT_EQ(Seen(), (Journal{"e.Update"}));
}

// Destroy takes effect after the Update walk: the target still gets "t.Update" in that frame, then
// OnDisable and OnDestroy. The second frame adds nothing.
TEST_F(WorldTest, DestroyedDuringUpdateFinishesTheFrameAndIsNeverCalledAgain) {
    Actor* actor = MakeActor();
    GameObject* target = Recorded("t");
    RunFrames(1);
    journal.clear();
    actor->onUpdate = [&] {
        if (target != nullptr) engine::Object::Destroy(target);
        // The second frame runs this action again, and by then the object is gone, so the pointer
        // must not be used twice.
        target = nullptr;
    };
    RunFrames(2);
    EXPECT_EQ(Seen(), (Journal{"t.Update", "t.OnDisable", "t.OnDestroy"}));
    EXPECT_EQ(engine::World::Get().UpdateListSize(), 1u) << "only the actor is left to update";
}

TEST_F(WorldTest, ABehaviourDestroyedBeforeItsFirstStartNeverStarts) {
    Actor* actor = MakeActor();
    actor->onUpdate = [&] {
        GameObject* shortLived = Recorded("s");
        engine::Object::Destroy(shortLived);
        // This destroys the lambda that is running, so it has to stay the last statement.
        actor->onUpdate = nullptr;
    };
    RunFrames(3);
    // Compares the whole journal, not Seen(), so a stray fixed or late step would fail the test
    // too.
    EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable", "s.OnDisable", "s.OnDestroy"}));
    EXPECT_EQ(engine::World::Get().PendingStartCount(), 0u);
}

// The new behaviour does not exist when the Start pass begins, so it waits for the next frame
// although it comes after the actor in creation order. The target of EnabledDuringStartTest exists
// beforehand and can still be reached.
TEST_F(WorldTest, ABehaviourAddedDuringStartStartsInTheNextFrameBeforeItsFirstUpdate) {
    Actor* actor = MakeActor();
    actor->onStart = [&] { Recorded("n"); };
    RunFrames(1);
    EXPECT_EQ(Seen(), (Journal{"n.Awake", "n.OnEnable"}));
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(Seen(), (Journal{"n.Start", "n.Update"}));
}

// A Start that enables another behaviour: the pass still reaches it when it comes later in
// creation order, otherwise it starts with the next frame.
struct EnabledDuringStartCase {
    const char* name;
    bool enablerFirst;
    Journal firstFrame;
};

class EnabledDuringStartTest : public WorldTest, public ::testing::WithParamInterface<EnabledDuringStartCase> {};

TEST_P(EnabledDuringStartTest, StartsInThePassThatCanStillReachIt) {
    const EnabledDuringStartCase& c = GetParam();
    Actor* actor = nullptr;
    GameObject* target = nullptr;
    // Exactly one of the two MakeActor calls runs, which puts the actor before or after the target
    // in creation order.
    if (c.enablerFirst) actor = MakeActor();
    target = Recorded("t");
    if (!c.enablerFirst) actor = MakeActor();
    auto* recorder = target->GetComponent<test::LifecycleRecorder>();
    // Disabled before any frame has run, the recorder has not started, so its Start depends on
    // when the actor enables it.
    recorder->SetEnabled(false);
    journal.clear();
    actor->onStart = [&] { recorder->SetEnabled(true); };
    RunFrames(1);
    EXPECT_EQ(Seen(), c.firstFrame) << c.name;
    journal.clear();
    RunFrames(1);
    // With the enabler first, Start already ran in frame one and only Update is left. Otherwise
    // frame two brings both.
    const Journal secondFrame = c.enablerFirst ? Journal{"t.Update"} : Journal{"t.Start", "t.Update"};
    EXPECT_EQ(Seen(), secondFrame) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, EnabledDuringStartTest,
    ::testing::Values(EnabledDuringStartCase{"enabler first", true, {"t.OnEnable", "t.Start", "t.Update"}},
                      EnabledDuringStartCase{"enabler later", false, {"t.OnEnable"}}),
    [](const ::testing::TestParamInfo<EnabledDuringStartCase>& testInfo) {
        return testInfo.param.enablerFirst ? std::string("EnablerFirst") : std::string("EnablerLater");
    });

TEST_F(WorldTest, PooledCopiesStayAsleepUntilHandedOutAndStartOnce) {
    std::vector<GameObject*> copies;
    {
        // While this scope is open Awake is held back, so a copy switched off inside it is still
        // asleep when the scope closes. The inner braces close it before the frames run.
        engine::ConstructionScope construction;
        for (int i = 0; i < 3; ++i) {
            copies.push_back(Recorded("c" + std::to_string(i)));
            copies.back()->SetActive(false);
        }
    }
    RunFrames(5);
    EXPECT_TRUE(journal.empty()) << "copies made inactive are never woken";
    EXPECT_EQ(engine::World::Get().PendingStartCount(), 0u) << "and wait in no queue";

    copies[1]->SetActive(true);
    // Only the middle copy is woken; a line from "c0" or "c2" would show that its neighbours woke
    // with it.
    EXPECT_EQ(journal, (Journal{"c1.Awake", "c1.OnEnable"}));
    journal.clear();
    RunFrames(2);
    EXPECT_EQ(Seen(), (Journal{"c1.Start", "c1.Update", "c1.Update"}));
    journal.clear();

    copies[1]->SetActive(false);
    RunFrames(2);
    copies[1]->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Seen(), (Journal{"c1.OnDisable", "c1.OnEnable", "c1.Update"})) << "handed out again: no second Start";
}

class UpdateOnly : public engine::Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};
class InheritsUpdate : public UpdateOnly {};
class LateOnly : public engine::Behaviour {
public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};
class Passive : public engine::Behaviour {};

TEST_F(WorldTest, APhaseVisitsOnlyTheBehavioursThatOverrideIt) {
    GameObject* object = GameObject::Create("o");
    auto* inherited = object->AddComponent<InheritsUpdate>();
    auto* late = object->AddComponent<LateOnly>();
    // With the two above, the object carries 52 behaviours, yet the update list must hold one.
    for (int i = 0; i < 50; ++i) object->AddComponent<Passive>();
    RunFrames(2);
    EXPECT_EQ(inherited->updates, 2) << "an Update inherited from a base class counts";
    EXPECT_EQ(late->lateUpdates, 2);
    EXPECT_EQ(engine::World::Get().UpdateListSize(), 1u);
}

// Creates a behaviour from inside a pause notification, which walks every behaviour.
class PauseSpawner : public engine::Behaviour {
public:
    explicit PauseSpawner(Journal* journal) : m_journal(journal) {}
    void OnApplicationPause(bool) override {
        if (m_spawned) return;
        // Set before the new object is made, so the second broadcast does not spawn another.
        m_spawned = true;
        GameObject::Create("late")->AddComponent<test::LifecycleRecorder>(m_journal, "late");
    }

private:
    Journal* m_journal;
    bool m_spawned = false;
};

// The spawner comes before "a" in creation order, so "late" is awake before "a" hears the pause.
// The first broadcast still passes "late" by, and the second reaches it.
TEST_F(WorldTest, ABehaviourCreatedDuringABroadcastHearsOnlyTheNextOne) {
    GameObject::Create("spawner")->AddComponent<PauseSpawner>(&journal);
    Recorded("a");
    journal.clear();
    engine::Application::NotifyPause(true);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "a.Pause(true)"})) << "the walk began without it";
    journal.clear();
    engine::Application::NotifyPause(false);
    EXPECT_EQ(journal, (Journal{"a.Pause(false)", "late.Pause(false)"}));
}

}  // namespace
