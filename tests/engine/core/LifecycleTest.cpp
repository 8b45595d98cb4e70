/*
 * Checks which notifications a behaviour receives, in what order and how often, as its object is
 * created, switched on and off, moved, built from a template and destroyed. Recorders on several
 * objects write to one shared journal, so the order across objects can be compared as well as the
 * order within one. Tests often clear the journal after the setup, so that a comparison covers
 * just the step in question. The later tests have handlers change the very object or tree that is
 * being processed, and check that each notification still comes in a sound order and is not
 * repeated.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/LifecycleRecorder.h"

#include <algorithm>
#include <iterator>

namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public test::HeadlessTest {
protected:
    // On an active object outside a construction, the recorder wakes inside AddComponent, so its
    // Awake and OnEnable entries are already in the journal when this returns.
    test::LifecycleRecorder* Record(engine::GameObject* object, const std::string& label) {
        return object->AddComponent<test::LifecycleRecorder>(&journal, label);
    }
    // The journal without per-frame notifications.
    Journal Transitions() const {
        Journal kept;
        // The one search word drops FixedUpdate, Update and LateUpdate alike, since it is part of
        // all three names.
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(kept),
                     [](const std::string& line) { return line.find("Update") == std::string::npos; });
        return kept;
    }
    Journal journal;
};

TEST_F(LifecycleTest, AFrameRunsStartThenFixedThenUpdateThenLate) {
    Record(engine::GameObject::Create("A"), "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"})) << "Awake and OnEnable run when the component is added";
    journal.clear();
    // One fixed step fits into a frame of 0.02 s, so each frame shows one FixedUpdate; Start comes
    // once, before the first of them.
    runner = engine::HeadlessRunner(0.02);
    RunFrames(2);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                                "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    Record(engine::GameObject::Create("A"), "a");
    // Reads the journal by reference, so each call counts the entries written up to then.
    auto fixedCount = [&] { return std::count(journal.begin(), journal.end(), "a.FixedUpdate"); };
    runner = engine::HeadlessRunner(0.1);
    RunFrames(1);
    EXPECT_EQ(fixedCount(), 5) << "0.1 s holds five steps of 0.02 s";
    engine::Time::SetTimeScale(0.0f);
    RunFrames(3);
    EXPECT_EQ(fixedCount(), 5) << "no fixed steps while the time scale is 0";
    engine::Time::SetTimeScale(0.5f);
    // Two frames of 0.05 s of game time make 0.1 s, which is five more steps on top of the first
    // 5.
    RunFrames(2);
    EXPECT_EQ(fixedCount(), 10) << "half speed: 0.05 s of game time per frame";
}

TEST_F(LifecycleTest, DeactivationNotifiesTheWholeSubtreeAndAwakeRunsOnce) {
    engine::GameObject* parent = engine::GameObject::Create("P");
    engine::GameObject* child = engine::GameObject::Create("C", parent->transform());
    Record(parent, "p");
    Record(child, "c");
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    journal.clear();
    RunFrames(1);
    EXPECT_TRUE(journal.empty()) << "inactive behaviours neither start nor update";
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnEnable", "c.OnEnable"})) << "Awake is not repeated";
}

TEST_F(LifecycleTest, ObjectUnderAnInactiveParentWakesWhenTheParentActivates) {
    engine::GameObject* parent = engine::GameObject::Create("P");
    // Switched off before the child exists, so adding the recorder does not run its Awake.
    parent->SetActive(false);
    engine::GameObject* child = engine::GameObject::Create("C", parent->transform());
    Record(child, "c");
    EXPECT_TRUE(journal.empty());
    // With its own flag off, the child stays asleep when the parent comes on; both have to be on
    // before the first Awake.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(journal.empty()) << "the child itself is still off";
    child->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeitherEnablesNorStarts) {
    engine::GameObject* object = engine::GameObject::Create("A");
    // The object is off first so that the recorder can be disabled before it wakes. On an active
    // object, AddComponent would already have run both Awake and OnEnable.
    object->SetActive(false);
    test::LifecycleRecorder* recorder = Record(object, "a");
    recorder->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake"}));
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"a.Awake"}));
    recorder->SetEnabled(true);
    // Start was held back while the recorder was disabled and comes in the first frame after it is
    // enabled.
    RunFrames(1);
    EXPECT_EQ(Transitions(), (Journal{"a.Awake", "a.OnEnable", "a.Start"}));
    journal.clear();
    recorder->SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"a.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyAtTheEndOfTheFrame) {
    engine::GameObject* parent = engine::GameObject::Create("P");
    engine::GameObject* child = engine::GameObject::Create("C", parent->transform());
    Record(parent, "p");
    Record(child, "c");
    RunFrames(1);
    journal.clear();
    // Destroy only marks the object. The frame that follows still updates both behaviours, and the
    // notifications of the end come after LateUpdate.
    engine::Object::Destroy(parent);
    EXPECT_TRUE(journal.empty()) << "deferred";
    RunFrames(1);
    // Whether a fixed step falls into this frame depends on the frame length, which this test does
    // not set, so those entries are taken out before comparing.
    std::erase(journal, "p.FixedUpdate");
    std::erase(journal, "c.FixedUpdate");
    // Parent comes before child in each round, and the whole subtree is disabled before the first
    // OnDestroy is sent.
    EXPECT_EQ(journal, (Journal{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                                "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoOnDestroy) {
    engine::GameObject* object = engine::GameObject::Create("A");
    object->SetActive(false);
    Record(object, "a");
    engine::Object::Destroy(object);
    RunFrames(1);
    // Awake never ran for this recorder, so there is no OnDestroy to match it.
    EXPECT_TRUE(journal.empty());
}

struct Spawner : engine::Behaviour {
    Journal* journal = nullptr;
    // Keeps the spawner to one object; without it, each frame would add another recorder to the
    // journal.
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        engine::GameObject::Create("Late")->AddComponent<test::LifecycleRecorder>(journal, "late");
    }
};

TEST_F(LifecycleTest, BehaviourCreatedDuringUpdateStartsNextFrame) {
    // Setting the journal after AddComponent is early enough here, since the spawner first uses it
    // in Update.
    engine::GameObject::Create("S")->AddComponent<Spawner>()->journal = &journal;
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"})) << "no Update in the frame it was created";
    journal.clear();
    RunFrames(1);
    // Stops the test when the journal is too short, because the next line reads its first entry.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "late.Start");
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveBehaviours) {
    Record(engine::GameObject::Create("A"), "a");
    engine::GameObject* off = engine::GameObject::Create("B");
    Record(off, "b");
    // Awake and enabled once, but inactive by the time of the notifications, so no entry of this
    // recorder may appear.
    off->SetActive(false);
    journal.clear();
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    engine::Application::NotifyQuit();
    EXPECT_EQ(journal, (Journal{"a.Pause(true)", "a.Pause(false)", "a.Quit"}));
}

struct Configured : engine::Behaviour {
    int value = 0;
    // Starts at -1 so that an Awake that never ran can be told from one that ran too early and saw
    // the default 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

TEST_F(LifecycleTest, InsideAConstructionAwakeWaitsUntilFieldsAreSet) {
    Configured* configured = nullptr;
    {
        // Holds Awake back until the closing brace, which leaves time to set the field after
        // AddComponent has returned.
        engine::ConstructionScope construction;
        configured = engine::GameObject::Create("C")->AddComponent<Configured>();
        configured->value = 7;
    }
    EXPECT_EQ(configured->seenInAwake, 7);
}

// Builds a template from inside its own Awake, as a pool manager fills its pools.
struct PoolFiller : engine::Behaviour {
    Journal* journal = nullptr;
    void Awake() override {
        journal->push_back("filler.Awake begins");
        // The copy has to be awake and enabled when this returns, so its two entries fall between
        // the begin and end entries of this Awake.
        engine::Instantiate("Copy");
        journal->push_back("filler.Awake ends");
    }
    void OnEnable() override { journal->push_back("filler.OnEnable"); }
};

TEST_F(LifecycleTest, TemplateBuiltInsideAwakeWakesWithinThatAwakeAndTheRestWaitTheirTurn) {
    engine::Templates::Register("Copy", [this](engine::GameObject& root) { Record(&root, "copy"); });
    {
        engine::ConstructionScope construction;
        // Awake writes through the journal pointer, so it has to be set first; the construction
        // scope is what makes that possible.
        engine::GameObject::Create("Pools")->AddComponent<PoolFiller>()->journal = &journal;
        Record(engine::GameObject::Create("Later"), "later");
    }
    EXPECT_EQ(journal, (Journal{"filler.Awake begins", "copy.Awake", "copy.OnEnable", "filler.Awake ends",
                                "filler.OnEnable", "later.Awake", "later.OnEnable"}))
        << "OnEnable never runs before Awake has returned, and objects built later wait for the builder's";
}

// Switches its own object back on while it is being switched off.
struct Reviver : engine::Behaviour {
    explicit Reviver(Journal* j) : journal(j) {}
    Journal* journal;
    void OnDisable() override {
        journal->push_back("reviver.OnDisable");
        // Runs while the outer SetActive(false) is still going through the object's behaviours.
        // The outer call has to stop there, or the remaining ones would be told of a state that no
        // longer holds.
        gameObject()->SetActive(true);
    }
    void OnEnable() override {
        journal->push_back("reviver.OnEnable");
        // Serves as a witness: the test counts running routines to see that the interrupted
        // deactivation did not stop this one afterwards.
        StartCoroutine(Idle());
    }
    // Never ends by itself, so it counts as running for as long as nothing stops it.
    engine::Routine Idle() {
        while (true) co_await engine::WaitForNextFrame{};
    }
};

TEST_F(LifecycleTest, ReactivationFromInsideOnDisableLeavesEveryBehaviourEnabled) {
    engine::GameObject* object = engine::GameObject::Create("A");
    object->AddComponent<Reviver>(&journal);
    Record(object, "other");
    engine::GameObject* child = engine::GameObject::Create("C", object->transform());
    Record(child, "child");
    RunFrames(1);
    journal.clear();
    object->SetActive(false);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(Transitions(), (Journal{"reviver.OnDisable", "reviver.OnEnable"}))
        << "the behaviours not yet told are not told of a deactivation that was undone";
    EXPECT_EQ(engine::RoutineScheduler::Get().RunningCount(), 1u) << "the routine started on re-enabling runs on";
    // Disabling the reviver runs its OnDisable once more, where the object is already on; that
    // entry is cleared. From then on it no longer undoes a deactivation, so the next one reaches
    // the recorder and the child.
    object->GetComponent<Reviver>()->SetEnabled(false);
    journal.clear();
    object->SetActive(false);
    EXPECT_EQ(journal, (Journal{"other.OnDisable", "child.OnDisable"})) << "a later deactivation reaches them once";
}

// The parameter says whether the child is destroyed before its parent or after it.
class DestroyOrderTest : public LifecycleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyOrderTest, ParentAndChildDestroyedInOneFrameAreNotifiedOnce) {
    engine::GameObject* parent = engine::GameObject::Create("P");
    engine::GameObject* child = engine::GameObject::Create("C", parent->transform());
    Record(parent, "p");
    Record(child, "c");
    // Tests false once its object has been destroyed, so it can be checked after the raw pointer
    // has become unusable.
    engine::Ref<engine::GameObject> childRef = child;
    const bool childFirst = GetParam();
    engine::Object::Destroy(childFirst ? child : parent);
    engine::Object::Destroy(childFirst ? parent : child);
    journal.clear();
    // Carries out the marked destructions without running a frame, so no update entries get into
    // the journal.
    engine::World::Get().ProcessDestructions();
    // The child is due for destruction twice, by its own request and as part of its parent, yet
    // each notification may come once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.OnDisable"), 1);
    EXPECT_FALSE(childRef);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, DestroyOrderTest, ::testing::Bool());

// Destroys itself and a neighbour from its own OnDestroy.
struct ChainDestroyer : engine::Behaviour {
    explicit ChainDestroyer(Journal* j, engine::GameObject* n) : journal(j), neighbour(n) {}
    Journal* journal;
    engine::GameObject* neighbour;
    void OnDestroy() override {
        journal->push_back("chain.OnDestroy");
        // The object is already being destroyed at this point, so the request must not lead to a
        // second OnDestroy.
        engine::Object::Destroy(gameObject());
        // Asked for while destructions are being carried out; the neighbour still has to go in the
        // same frame.
        engine::Object::Destroy(neighbour);
    }
};

TEST_F(LifecycleTest, DestroyFromInsideOnDestroyIsCarriedOutInTheSameFrame) {
    engine::GameObject* neighbour = engine::GameObject::Create("N");
    Record(neighbour, "n");
    engine::GameObject* parent = engine::GameObject::Create("P");
    engine::GameObject* child = engine::GameObject::Create("C", parent->transform());
    child->AddComponent<ChainDestroyer>(&journal, neighbour);
    engine::Ref<engine::GameObject> neighbourRef = neighbour;
    RunFrames(1);
    journal.clear();
    // The destroyer sits on the child, so this also checks that its OnDestroy is reached through
    // the parent.
    engine::Object::Destroy(parent);
    RunFrames(1);
    EXPECT_FALSE(neighbourRef);
    EXPECT_EQ(Transitions(), (Journal{"chain.OnDestroy", "n.OnDisable", "n.OnDestroy"}));
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentAndBackDisablesAndEnables) {
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    engine::GameObject* object = engine::GameObject::Create("A");
    Record(object, "a");
    RunFrames(1);
    journal.clear();
    object->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(object->activeInHierarchy());
    // A null parent puts the object back at the top level, where its own flag, on all along,
    // decides again.
    object->transform()->SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"}));
}

// Handlers of a dying object that change its tree: they add a behaviour to it, build a
// child under it, or hand its child to an object that stays.
struct TreeChanger : engine::Behaviour {
    TreeChanger(Journal* j, engine::Transform* k) : journal(j), keeper(k) {}
    Journal* journal;
    // Belongs to an object that is not being destroyed, so a child handed to it would live on if
    // the move could save it.
    engine::Transform* keeper;
    void OnDisable() override {
        engine::GameObject* built = engine::GameObject::Create("Built", transform());
        built->AddComponent<test::LifecycleRecorder>(journal, "built");
        // Child 0 is the one the test made before the destruction; the object built just above
        // comes after it and stays under the dying one.
        transform()->GetChild(0)->SetParent(keeper);
    }
    // Added in the middle of the destruction, the recorder still gets its whole life: Awake,
    // OnEnable, OnDisable and OnDestroy.
    void OnDestroy() override { gameObject()->AddComponent<test::LifecycleRecorder>(journal, "late"); }
};

TEST_F(LifecycleTest, TreeChangesMadeWhileDyingNeitherSurviveNorDangle) {
    engine::GameObject* keeper = engine::GameObject::Create("Keeper");
    engine::GameObject* dying = engine::GameObject::Create("Dying");
    engine::Ref<engine::GameObject> handed = engine::GameObject::Create("Handed", dying->transform());
    dying->AddComponent<TreeChanger>(&journal, keeper->transform());
    RunFrames(1);
    engine::Object::Destroy(dying);
    // The first frame carries out the destruction; the second gives leftovers of the tree a chance
    // to show up.
    RunFrames(2);
    EXPECT_FALSE(handed) << "the child moved away during OnDisable was already told of its destruction";
    EXPECT_EQ(keeper->transform()->childCount(), 0);
    EXPECT_EQ(engine::GameObject::Find("Built"), nullptr) << "what was built under the dying object goes with it";
    // The built object wakes during OnDisable and the late recorder during OnDestroy. Both are
    // then ended, each with OnDisable before OnDestroy, the late recorder first.
    EXPECT_EQ(Transitions(), (Journal{"built.Awake", "built.OnEnable", "late.Awake", "late.OnEnable", "late.OnDisable",
                                      "late.OnDestroy", "built.OnDisable", "built.OnDestroy"}));
}

}  // namespace
