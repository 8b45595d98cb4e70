/*
 * Steps an engine::Animator by hand with exact times and checks its states, playheads, transitions
 * and events. The fixture parses the JSON controller text, builds a controller from it and puts an
 * EventLog and an Animator on the same object, so that fired events arrive as operations in the
 * log. Tests call Play, SetTrigger or SetSpeed, then Advance, then compare state names, times and
 * the drained log. Handlers that alter the animator in the middle of Advance get tests of their
 * own. The closing test loads the project's own Enemy controller and runs whole frames instead of
 * hand-fed steps.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/storage/JsonNode.h"
#include "tests/support/HeadlessTest.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Records the animation events it hears, with the playhead time of each.
class EventLog : public engine::Behaviour {
public:
    // The name is recorded before `then` runs, so an operation counts as heard even when its
    // handler stops the animation. Tests listen again for names SetUp has already registered and
    // still expect one entry per event, so they rely on the later handler replacing the earlier
    // one.
    void Listen(const std::string& operation, std::function<void()> then = {}) {
        RegisterOperation(operation, [this, operation, then] {
            heard.push_back(operation);
            if (then) then();
        });
    }
    // In firing order, growing until a test clears it.
    std::vector<std::string> heard;
};

// Layer 0: Idle (loops, 1 s, events at 0 and 0.5), Attack (0.8 s, hit at 0.45, end at
// 0.8, back to Idle on exit time), Hit (0.25 s, holds), Die (0.5 s); "hit" from Idle,
// "die" from any state. Layer 1: Blink (loops 2 s) and Wink.
const char* const kControllerText = R"({
  "name": "Test",
  "layers": [
    { "name": "Base", "defaultState": "Idle",
      "states": [
        { "name": "Idle", "clip": { "name": "Idle", "length": 1, "loop": true,
            "events": [ { "time": 0, "operation": "Step" }, { "time": 0.5, "operation": "Half" } ] } },
        { "name": "Attack", "clip": { "name": "Attack", "length": 0.8, "loop": false,
            "events": [ { "time": 0.45, "operation": "Strike" }, { "time": 0.8, "operation": "End" } ] } },
        { "name": "Hit", "speed": 2, "clip": { "name": "Hit", "length": 0.25, "loop": false } },
        { "name": "Die", "clip": { "name": "Die", "length": 0.5, "loop": false } } ],
      "transitions": [
        { "from": "Any State", "trigger": "die", "to": "Die" },
        { "from": "Idle", "trigger": "hit", "to": "Hit" },
        { "from": "Idle", "trigger": "die", "to": "Hit" },
        { "from": "Attack", "exitTime": true, "to": "Idle" } ] },
    { "name": "Face",
      "states": [
        { "name": "Blink", "clip": { "name": "Blink", "length": 2, "loop": true } },
        { "name": "Wink", "clip": { "name": "Idle", "length": 3, "loop": false } } ] } ]
})";

// Gives each test a fresh object whose animator has not been stepped yet: layer 0 is in Idle at 0
// s and the Step event at 0 is still to come.
class AnimatorTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        m_json = engine::Json::parse(kControllerText);
        controller = engine::AnimatorController::FromJson(engine::JsonNode(m_json, m_file, ""));
        object = engine::GameObject::Create("Goblin");
        log = object->AddComponent<EventLog>();
        // Covers every operation the controller text names, so no event on this object goes
        // without a receiver.
        for (const char* operation : {"Step", "Half", "Strike", "End"}) log->Listen(operation);
        animator = object->AddComponent<engine::Animator>(controller);
    }

    // Drains the log: each call returns what was heard since the previous one. A bare call throws
    // earlier events away before the part under test.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard = log->heard;
        log->heard.clear();
        return heard;
    }

    // A second reference beside the animator's. A test that wants the animator to own the
    // controller alone has to reset this one.
    std::shared_ptr<const engine::AnimatorController> controller;
    engine::GameObject* object = nullptr;
    EventLog* log = nullptr;
    engine::Animator* animator = nullptr;

private:
    // The document and its file name live as long as the fixture, so a node that refers to them
    // stays valid throughout a test.
    engine::Json m_json;
    std::string m_file = "test.json";
};

using Calls = std::vector<std::string>;

// Layer 1 names no defaultState and so covers the fallback to the first listed state. Layer
// numbers past the end give an empty name or false instead of failing.
TEST_F(AnimatorTest, StartsInTheDefaultStateOfEveryLayer) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Blink") << "without defaultState the first state";
    EXPECT_TRUE(animator->IsCurrentState("Idle", 0));
    EXPECT_FALSE(animator->IsCurrentState("Idle", 1));
    EXPECT_EQ(animator->GetCurrentStateName(2), "") << "no such layer";
    EXPECT_TRUE(animator->HasState("Attack", 0));
    EXPECT_FALSE(animator->HasState("Attack", 1));
    EXPECT_FALSE(animator->HasState("Attack", 5));
}

// Moves the playhead off zero first, because restarting a state that is already at 0 would prove
// nothing.
TEST_F(AnimatorTest, PlayStartsFromTheBeginningOnTheGivenOrFirstLayer) {
    animator->Advance(0.3f);
    EXPECT_NEAR(animator->GetCurrentStateTime(0), 0.3f, 1e-6f);
    animator->Play("Idle", 0);
    EXPECT_EQ(animator->GetCurrentStateTime(0), 0.0f) << "playing the current state restarts it";

    // Only layer 1 has Wink, so the search has to pass over layer 0 and leave it in Idle.
    animator->Play("Wink");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Wink") << "layer -1 finds the first layer with the state";
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    animator->Play("Attack", 0);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Attack") << "the change is visible at once";
}

TEST_F(AnimatorTest, PlayingAMissingStateWarnsAndChangesNothing) {
    // A playhead at 0.3 s makes an unwanted restart visible, since Idle is also the state a reset
    // would show.
    animator->Advance(0.3f);
    struct Case {
        const char* state;
        int layer;
        const char* warning;
    };
    const Case cases[] = {
        {"Atack", 0, "Animator on 'Goblin': state 'Atack' could not be found on layer 0"},
        {"Attack", 1, "Animator on 'Goblin': state 'Attack' could not be found on layer 1"},
        {"Attack", 7, "Animator on 'Goblin': state 'Attack' could not be found on layer 7"},
        {"Fly", -1, "Animator on 'Goblin': state 'Fly' could not be found on any layer"},
    };
    for (const Case& c : cases) {
        // One capture per case, so a warning from an earlier case can't satisfy this one.
        engine::LogCapture capture;
        animator->Play(c.state, c.layer);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning)) << c.state << " " << c.layer;
        EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
        EXPECT_NEAR(animator->GetCurrentStateTime(0), 0.3f, 1e-6f) << "the playhead is not restarted";
    }

    // Without a controller there are no layers: Play only warns, Advance has nothing to move and
    // the queries come back empty.
    engine::Animator* bare = engine::GameObject::Create("Bare")->AddComponent<engine::Animator>();
    engine::LogCapture capture;
    bare->Play("Idle", 0);
    bare->Advance(1.0f);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, "Animator on 'Bare' has no controller; can't play state 'Idle'"));
    EXPECT_EQ(bare->GetCurrentStateName(0), "");
    EXPECT_EQ(bare->GetClip("Idle"), nullptr);
    EXPECT_TRUE(bare->animationClips().empty());
}

// Each step goes to Advance in turn, and `expected` is everything heard over all of them, in
// order.
struct EventCase {
    const char* what;
    const char* state;
    std::vector<float> steps;
    Calls expected;
};

TEST_F(AnimatorTest, EventsFireOnceEachTimeThePlayheadCrossesThem) {
    const EventCase cases[] = {
        {"the event at 0 fires on the first step", "Idle", {0.1f}, {"Step"}},
        {"small steps through one loop", "Idle", {0.25f, 0.25f, 0.25f, 0.25f}, {"Step", "Half"}},
        {"an event exactly at the end of a step waits for the next one", "Idle", {0.5f, 0.5f}, {"Step", "Half"}},
        {"looping fires again on every loop", "Idle", {0.6f, 0.6f, 0.6f}, {"Step", "Half", "Step", "Half"}},
        {"one long step crossing two loops", "Idle", {2.2f}, {"Step", "Half", "Step", "Half", "Step"}},
        {"a zero step fires nothing", "Idle", {0.0f}, {}},
        {"non-looping: hit, then the event at the very end", "Attack", {0.5f, 0.5f}, {"Strike", "End"}},
        {"non-looping: a step past the end fires each event once", "Attack", {5.0f}, {"Strike", "End"}},
    };
    for (const EventCase& c : cases) {
        // Play puts the playhead back to 0, even when the previous case left the same state
        // running.
        animator->Play(c.state, 0);
        Heard();
        for (float step : c.steps) animator->Advance(step);
        EXPECT_EQ(Heard(), c.expected) << c.what;
    }
}

// The event sits at 1 s in a clip 1 s long, the point where the playhead wraps to 0. It must
// neither be lost in the wrap nor fire on both sides of it.
TEST_F(AnimatorTest, EventAtTheEndOfALoopingClipFiresOnEveryLoopWhereverTheStepsLand) {
    const engine::Json json = engine::Json::parse(R"({ "name": "Ticker", "layers": [ { "name": "Base",
        "states": [ { "name": "Spin", "clip": { "name": "Spin", "length": 1, "loop": true,
            "events": [ { "time": 1, "operation": "Tick" } ] } } ] } ] })");
    const std::string file = "ticker.json";
    auto* ticker = engine::GameObject::Create("Ticker")->AddComponent<engine::Animator>(
        engine::AnimatorController::FromJson(engine::JsonNode(json, file, "")));
    int ticks = 0;
    // The operation is registered on the animator itself, which has no EventLog beside it here.
    // The handler holds `ticks` by reference, so the variable has to outlive the Advance calls.
    ticker->RegisterOperation("Tick", [&ticks] { ++ticks; });
    // Steps of 0.25 add up exactly and land on 1 s and 2 s; steps of 0.3 jump over both, from 0.9
    // to 1.2 and from 1.8 to 2.1. Nine steps reach 2.25 s or 2.7 s, past the second tick but short
    // of a third.
    for (const float step : {0.3f, 0.25f}) {
        ticks = 0;
        ticker->Play("Spin", 0);
        for (int i = 0; i < 9; ++i) ticker->Advance(step);
        EXPECT_EQ(ticks, 2) << "at 1 s and 2 s, with steps of " << step << " s";
    }
}

TEST_F(AnimatorTest, NonLoopingClipHoldsItsEndOrLeavesOnExitTime) {
    animator->Play("Hit", 0);
    animator->Advance(0.1f);
    EXPECT_NEAR(animator->GetCurrentStateTime(0), 0.2f, 1e-6f) << "the state's own speed of 2 applies";
    // At speed 2 this asks for 2 s more of a clip that lasts 0.25 s, so the playhead stops at the
    // clip's end.
    animator->Advance(1.0f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Hit") << "no exit time: the last frame holds";
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(0), 1.0f);

    animator->Play("Attack", 0);
    // Stops just short of the 0.8 s end. The next 0.02 s goes past it by 0.01 s, and that
    // remainder is dropped: Idle starts at exactly 0 and its Step event has not fired yet.
    animator->Advance(0.79f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Attack");
    animator->Advance(0.02f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle") << "exit time returns to Idle when the clip ends";
    EXPECT_EQ(animator->GetCurrentStateTime(0), 0.0f);
    EXPECT_EQ(Heard(), (Calls{"Strike", "End"}));
    animator->Advance(0.01f);
    EXPECT_EQ(Heard(), (Calls{"Step"})) << "the new state's events start on the next step";
}

// SetTrigger only marks the trigger; Advance looks for a transition out of the current state that
// uses it and clears the mark when it takes one.
TEST_F(AnimatorTest, TriggersFireTheirTransitionOnTheNextUpdateAndAreConsumed) {
    animator->SetTrigger("hit");
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle") << "nothing changes before the animator updates";
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Hit");
    EXPECT_FALSE(animator->IsTriggerSet("hit")) << "the transition used the trigger";

    animator->SetTrigger("hit");
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Hit") << "no transition from Hit uses it";
    EXPECT_TRUE(animator->IsTriggerSet("hit")) << "an unused trigger stays set";
    // Takes away the leftover trigger, which could otherwise move Idle to Hit when Idle is played
    // again below.
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->IsTriggerSet("hit"));

    animator->Play("Idle", 0);
    // From Idle this trigger matches two transitions, 'Any State' to Die and Idle to Hit, so the
    // resulting state shows which one won.
    animator->SetTrigger("die");
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Die") << "'Any State' transitions come first";

    engine::LogCapture capture;
    // No transition in the controller uses this name, so it is refused with a warning and not
    // stored.
    animator->SetTrigger("jump");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Animator on 'Goblin': trigger 'jump' does not exist"));
    EXPECT_FALSE(animator->IsTriggerSet("jump"));
}

// Negative and infinite speeds count as 0: the playhead stands still rather than running back or
// jumping to an endless time.
TEST_F(AnimatorTest, SpeedScalesEveryLayerAndNeverRunsBackwards) {
    struct Case {
        float speed;
        float expected;
    };
    for (const Case c : {Case{1.0f, 0.2f}, Case{2.0f, 0.4f}, Case{0.5f, 0.1f}, Case{0.0f, 0.0f}, Case{-1.0f, 0.0f},
                         Case{std::numeric_limits<float>::infinity(), 0.0f}}) {
        // Both layers restart for each case; otherwise the times of earlier cases would add up.
        animator->Play("Idle", 0);
        animator->Play("Blink", 1);
        animator->SetSpeed(c.speed);
        animator->Advance(0.2f);
        EXPECT_NEAR(animator->GetCurrentStateTime(0), c.expected, 1e-6f) << "speed " << c.speed;
        EXPECT_NEAR(animator->GetCurrentStateTime(1), c.expected, 1e-6f) << "speed " << c.speed << ", layer 1";
    }
}

TEST_F(AnimatorTest, ClipsAreFoundByName) {
    const engine::AnimationClip* attack = animator->GetClip("Attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->length(), 0.8f);
    EXPECT_FALSE(attack->isLooping());
    EXPECT_EQ(animator->GetClip("Walk"), nullptr);
    // One clip per state over both layers, duplicates included: Wink's clip is also called Idle.
    // That one lasts 3 s and layer 0's lasts 1 s, so the length tells which of the two a lookup by
    // name returns.
    ASSERT_EQ(animator->animationClips().size(), 6u);
    EXPECT_FLOAT_EQ(animator->GetClip("Idle")->length(), 1.0f) << "the first clip of that name wins";
}

// A single step of 1 s would pass Strike at 0.45, End at 0.8 and the exit to Idle. Once the Strike
// handler plays another state, the rest of the step belongs to a clip no longer playing and must
// be dropped, which leaves Hit at 0.
TEST_F(AnimatorTest, AnEventThatChangesTheAnimatorEndsTheUpdate) {
    log->Listen("Strike", [this] { animator->Play("Hit", 0); });
    animator->Play("Attack", 0);
    animator->Advance(1.0f);
    EXPECT_EQ(Heard(), (Calls{"Strike"})) << "the end event of the abandoned clip does not fire";
    EXPECT_EQ(animator->GetCurrentStateName(0), "Hit") << "and its exit time does not override the new state";
    EXPECT_EQ(animator->GetCurrentStateTime(0), 0.0f);
}

// The events being walked belong to the controller that the handler releases. Advance must
// therefore hold a reference of its own or stop without touching the clip again.
TEST_F(AnimatorTest, AnEventMayDropTheLastReferenceToTheController) {
    log->Listen("Half", [this] { animator->SetRuntimeAnimatorController(nullptr); });
    controller.reset();  // the animator now holds the only reference
    animator->Advance(0.7f);
    EXPECT_EQ(Heard(), (Calls{"Step", "Half"}));
    EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(animator->layerCount(), 0);
    animator->Advance(1.0f);
    EXPECT_EQ(Heard(), (Calls{}));
}

// The step would have carried the playhead to 0.7 s. Deactivation resets the state in the middle
// of it, and the remaining time must not be added afterwards.
TEST_F(AnimatorTest, AnEventMayDeactivateTheObject) {
    log->Listen("Half", [this] { object->SetActive(false); });
    animator->Advance(0.7f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(animator->GetCurrentStateTime(0), 0.0f) << "deactivation sent it back to the start";
    EXPECT_EQ(Heard(), (Calls{"Step", "Half"}));
}

TEST_F(AnimatorTest, EventsWithoutReceiverWarnOncePerOperation) {
    engine::LogCapture capture;
    // Shares the fixture's controller but has no EventLog, so nothing receives its events. Three
    // seconds fire Step and Half three times each, six events for two warnings.
    auto* lonely = engine::GameObject::Create("Lonely")->AddComponent<engine::Animator>(controller);
    lonely->Advance(3.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2) << "Step and Half, once each over three loops";
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "Animation event 'Step' of clip 'Idle' on 'Lonely' has no receiver"));
}

// Frames last 1/30 s. After 14 the playhead is at about 0.467 s, and after 16 at about 0.533 s, so
// Half falls clearly between the checks and not on a frame boundary open to rounding.
TEST_F(AnimatorTest, RunsWithScaledFrameTimeAndRestartsWhenReusedFromAPool) {
    RunFrames(1);
    EXPECT_EQ(Heard(), (Calls{"Step"}));
    RunFrames(13);  // 14 frames of 1/30 s
    EXPECT_EQ(Heard(), (Calls{})) << "the event at 0.5 s is still ahead";
    RunFrames(2);
    EXPECT_EQ(Heard(), (Calls{"Half"}));

    engine::Time::SetTimeScale(0.0f);
    const float pausedAt = animator->GetCurrentStateTime(0);
    RunFrames(30);
    EXPECT_EQ(animator->GetCurrentStateTime(0), pausedAt) << "a paused game holds the animation";
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    // Three frames add 0.1 s although the time scale is still 0.
    RunFrames(3);
    EXPECT_NEAR(animator->GetCurrentStateTime(0), pausedAt + 0.1f, 1e-4f) << "unless it runs on unscaled time";
    engine::Time::SetTimeScale(1.0f);

    // Leaves a non-default state and a pending trigger behind, so deactivation has both to undo.
    animator->Play("Hit", 0);
    animator->SetTrigger("die");
    object->SetActive(false);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle") << "back in the pool: default state";
    EXPECT_FALSE(animator->IsTriggerSet("die"));
    object->SetActive(true);
    Heard();
    RunFrames(1);
    EXPECT_EQ(Heard(), (Calls{"Step"})) << "a reused object replays the start of its default state";

    // Changes what disabling does: the state is kept rather than sent back to the default.
    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Hit", 0);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Hit") << "kept when asked to";
}

}  // namespace

namespace {

// The environment variable, when set, names the asset folder. Otherwise the path is relative, so
// the tests have to start in the directory that contains `assets`.
std::filesystem::path ProjectAnimators() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return (folder ? std::filesystem::path(folder) : std::filesystem::path("assets")) / "animators";
}

using ProjectAnimatorTest = test::HeadlessTest;

// Depends on project data: an edit to the Enemy controller's event times or state names can fail
// this test with no change in the engine.
TEST_F(ProjectAnimatorTest, EnemyWalksAfterItsWalkStartsAndStrikesOncePerAttack) {
    engine::AnimatorControllers::LoadFolder(ProjectAnimators());
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    auto* relay = enemy->AddComponent<EventLog>();
    relay->Listen("MoveTrigger");
    relay->Listen("DealWeaponDamage");
    auto* animator = enemy->AddComponent<engine::Animator>(engine::AnimatorControllers::Get("Enemy"));
    RunFrames(1);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");

    animator->Play("Walk", 0);
    // One frame has to be enough, so the event must lie within the first 1/30 s of the walk clip.
    RunFrames(1);
    EXPECT_EQ(relay->heard, (Calls{"MoveTrigger"}));
    relay->heard.clear();

    const engine::AnimationClip* attack = animator->GetClip("Attack");
    ASSERT_NE(attack, nullptr);
    animator->Play("Attack", 0);
    RunFrames(12);  // 0.4 s
    EXPECT_TRUE(relay->heard.empty()) << "the blow lands at 0.45 s";
    // Fifteen frames in all, 0.5 s, which takes the playhead past the blow.
    RunFrames(3);
    EXPECT_EQ(relay->heard, (Calls{"DealWeaponDamage"}));
    RunSeconds(2.0);
    EXPECT_EQ(relay->heard, (Calls{"DealWeaponDamage"})) << "one blow per attack";
    EXPECT_EQ(animator->GetCurrentStateName(0), "Attack") << "the enemy itself returns to Idle after the clip's length";
}

}  // namespace
