/*
 * Pins down how action events are registered, posted and removed through ActionManagerExtension,
 * which passes the calls on to the one live ActionEventDispatcher. Listeners are kept in lists
 * under the enumerator's name, and a post works through the list as it stood when the post began.
 * Most tests let callbacks append to a shared journal and compare its contents, so order as well
 * as number of calls is checked. Log lines are part of the expected behaviour and are read through
 * LogCapture. Destroying an object takes effect after a frame has run, so tests that destroy
 * something run one before going on.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "level/GameState.h"
#include "tests/support/HeadlessTest.h"

#include <any>

namespace {

using Corvane::ActionEventDispatcher::ActionCallback;
using Corvane::ActionEventDispatcher::ActionEventDispatcher;
using Corvane::ActionEventDispatcher::ActionManagerExtension;
using Corvane::ActionEventDispatcher::EnemyAction;
using Corvane::ActionEventDispatcher::GameplayAction;
using Corvane::Brasswing::GameState;

// A listener as game components write them: bound member callbacks kept in fields.
class Listener : public engine::Behaviour {
public:
    // Points at the fixture's journal and must be set before a handler runs, which MakeListener
    // does right after adding the component.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void OnBuy(const std::any& param) {
        // A post of 3 gives "first:buy3", and a post without a value gives "first:buy". A value of
        // any type other than int makes any_cast throw.
        journal->push_back(label + ":buy" + (param.has_value() ? std::to_string(std::any_cast<int>(param)) : ""));
    }
    void OnGameover(const std::any&) { journal->push_back(label + ":gameover"); }
    void OnCompleted(const std::any&) { journal->push_back(label + ":completed"); }
    // Builds a new callback on each call. Two of them for the same listener compare equal, which
    // is why a test can register one and remove it with another.
    ActionCallback Buy() { return ActionCallback::Bind<&Listener::OnBuy>(this); }
};

// Gives every test a fresh dispatcher and two listeners. The dispatcher must exist before the
// first registration, because without one the calls only log an error.
class ActionEventDispatcherTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        dispatcherObject = engine::GameObject::Create("Dispatcher");
        dispatcherObject->AddComponent<ActionEventDispatcher>();
        first = MakeListener("first");
        second = MakeListener("second");
    }
    Listener* MakeListener(const std::string& label) {
        auto* listener = engine::GameObject::Create(label)->AddComponent<Listener>();
        listener->journal = &journal;
        listener->label = label;
        return listener;
    }
    void Register(Listener* who, GameplayAction id, ActionCallback callback) {
        ActionManagerExtension::RegisterActionEvent(who, id, std::move(callback));
    }
    // Names the first listener as the caller whatever the test is about; who receives the event
    // depends on the id alone.
    void Post(GameplayAction id, std::any param = {}) { ActionManagerExtension::PostActionEvent(first, id, param); }
    // Looked up anew on each use rather than stored, since Ins gives null once the dispatcher has
    // been destroyed.
    ActionEventDispatcher* Dispatcher() { return ActionEventDispatcher::Ins(); }

    engine::GameObject* dispatcherObject = nullptr;
    Listener* first = nullptr;
    Listener* second = nullptr;
    // Shared by both listeners, so entries show the order of calls between them and not just
    // within one.
    std::vector<std::string> journal;
};

TEST_F(ActionEventDispatcherTest, PostCallsListenersInRegistrationOrderWithTheParameter) {
    // The second listener registers first, so the expected order cannot come from the order in
    // which the listeners were created.
    Register(second, GameplayAction::BUY_GUN, second->Buy());
    Register(first, GameplayAction::BUY_GUN, first->Buy());
    Post(GameplayAction::BUY_GUN, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:buy3", "first:buy3"}));
}

TEST_F(ActionEventDispatcherTest, RegisterLogsAndPostLogsAfterTheLastCallback) {
    engine::LogCapture capture;
    // The check runs inside the callback, at a moment when the post is under way but its log line
    // must not have been written yet. The checks after the post then show that the line did
    // appear.
    Register(first, GameplayAction::BUY_GUN, ActionCallback([&](const std::any&) {
                 EXPECT_FALSE(capture.Contains("[Action Manager] Post the event with ID: BUY_GUN"));
             }));
    Post(GameplayAction::BUY_GUN);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "[Action Manager] Register the new event with ID: BUY_GUN"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "[Action Manager] Post the event with ID: BUY_GUN"));
}

TEST_F(ActionEventDispatcherTest, PostingAnIdNobodyRegisteredDoesNothingAndLogsNothing) {
    engine::LogCapture capture;
    // Nothing is registered under this id, so the post finds no list. It must not create one as a
    // side effect, hence the HasKey check.
    Post(GameplayAction::GUN_MERGED);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(Dispatcher()->HasKey("GUN_MERGED"));
}

TEST_F(ActionEventDispatcherTest, SameCallbackTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    Register(first, GameplayAction::BUY_GUN, first->Buy());
    Register(first, GameplayAction::BUY_GUN, first->Buy());
    Post(GameplayAction::BUY_GUN, 1);
    EXPECT_EQ(journal.size(), 2u);
    // Takes away one of the two equal entries. The first post added two journal entries and the
    // next adds one, giving 3.
    ActionManagerExtension::RemoveActionEvent(first, GameplayAction::BUY_GUN, first->Buy());
    Post(GameplayAction::BUY_GUN, 1);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(ActionEventDispatcherTest, RemovalGoesByEqualityAndRemovesTheLastOccurrence) {
    Register(first, GameplayAction::BUY_GUN, first->Buy());
    Register(second, GameplayAction::BUY_GUN, second->Buy());
    Register(first, GameplayAction::BUY_GUN, first->Buy());
    // A freshly made callback naming the same receiver and handler finds the registered one;
    // the component passed as caller plays no part.
    ActionManagerExtension::RemoveActionEvent(second, GameplayAction::BUY_GUN,
                                              ActionCallback::Bind<&Listener::OnBuy>(first));
    Post(GameplayAction::BUY_GUN, 2);
    // The list was first, second, first. Dropping the last match leaves first, second; dropping
    // the earliest match would have left second, first.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:buy2", "second:buy2"}));
}

TEST_F(ActionEventDispatcherTest, EmptiedKeyStaysUntilAPostRemovesIt) {
    engine::LogCapture capture;
    Register(first, GameplayAction::UPDATE_COIN, first->Buy());
    ActionManagerExtension::RemoveActionEvent(first, GameplayAction::UPDATE_COIN, first->Buy());
    EXPECT_TRUE(capture.Contains("[Action Manager] Remove the event with ID: UPDATE_COIN"));
    // Removing the last callback leaves the key with an empty list, so HasKey and ListenerCount
    // give different answers here: present, yet with 0 listeners.
    EXPECT_TRUE(Dispatcher()->HasKey("UPDATE_COIN"));
    EXPECT_EQ(Dispatcher()->ListenerCount("UPDATE_COIN"), 0u);
    // Clears the register and remove lines, so that the later check for an empty log concerns the
    // post alone.
    capture.Clear();
    Post(GameplayAction::UPDATE_COIN);
    EXPECT_FALSE(Dispatcher()->HasKey("UPDATE_COIN"));
    EXPECT_TRUE(capture.Lines().empty()) << "no post line for an empty list";
    Register(first, GameplayAction::UPDATE_COIN, first->Buy());
    EXPECT_EQ(Dispatcher()->ListenerCount("UPDATE_COIN"), 1u) << "a later registration recreates the key";
}

TEST_F(ActionEventDispatcherTest, RemovingFromAnUnknownIdOrAnAbsentCallback) {
    engine::LogCapture capture;
    ActionManagerExtension::RemoveActionEvent(first, GameplayAction::BUY_BOOSTER, first->Buy());
    EXPECT_TRUE(capture.Contains("[Action Manager] Not Found the event with ID: BUY_BOOSTER"));
    EXPECT_FALSE(Dispatcher()->HasKey("BUY_BOOSTER"));

    Register(first, GameplayAction::BUY_BOOSTER, first->Buy());
    // The id is known but this callback was not registered under it. The removal is still logged
    // as "Remove", so that line does not prove a listener was dropped; the count of 1 shows the
    // list is unchanged.
    ActionManagerExtension::RemoveActionEvent(first, GameplayAction::BUY_BOOSTER, second->Buy());
    EXPECT_TRUE(capture.Contains("[Action Manager] Remove the event with ID: BUY_BOOSTER"));
    EXPECT_EQ(Dispatcher()->ListenerCount("BUY_BOOSTER"), 1u);
}

TEST_F(ActionEventDispatcherTest, EnumerationsKeepTheirOwnKeys) {
    ActionManagerExtension::RegisterActionEvent(first, GameState::Gameover,
                                                ActionCallback::Bind<&Listener::OnGameover>(first));
    ActionManagerExtension::RegisterActionEvent(first, GameState::Completed,
                                                ActionCallback::Bind<&Listener::OnCompleted>(first));
    Register(first, GameplayAction::BUY_GUN, first->Buy());
    ActionManagerExtension::PostActionEvent(first, GameState::Completed);
    // No listener was registered for DIE, so this post adds nothing and the journal holds the
    // Completed entry alone.
    ActionManagerExtension::PostActionEvent(first, EnemyAction::DIE);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:completed"}));
    EXPECT_TRUE(Dispatcher()->HasKey("Gameover"));
}

TEST_F(ActionEventDispatcherTest, ChangesDuringAPostApplyFromTheNextPost) {
    int lateCalls = 0;
    // Counts through a reference to lateCalls, so every registered copy of this callback adds to
    // the same total.
    ActionCallback late([&](const std::any&) { ++lateCalls; });
    Register(first, GameplayAction::GUN_MERGED, ActionCallback([&](const std::any&) {
                 journal.push_back("registrar");
                 // Runs on both posts and appends another copy of the late callback each time.
                 // After the first post the list is registrar, second, late; the second post calls
                 // that one copy while a further one is being added, so lateCalls ends at 1 and
                 // not 2.
                 Register(first, GameplayAction::GUN_MERGED, late);
             }));
    Register(second, GameplayAction::GUN_MERGED, ActionCallback([&](const std::any&) { journal.push_back("second"); }));
    Post(GameplayAction::GUN_MERGED);
    EXPECT_EQ(lateCalls, 0) << "the list fetched at the start of the post is the one invoked";
    EXPECT_EQ(journal, (std::vector<std::string>{"registrar", "second"}));
    Post(GameplayAction::GUN_MERGED);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(ActionEventDispatcherTest, ARemovalDuringAPostStillLetsTheRemovedOneRunInThatPost) {
    Register(first, GameplayAction::GUN_MERGED, ActionCallback([&](const std::any&) {
                 // Runs before the second listener's turn, as it was registered earlier. The post
                 // of 5 still reaches that listener because its list was already fetched; the post
                 // of 6 does not. On that second run the removal finds no match and changes
                 // nothing.
                 ActionManagerExtension::RemoveActionEvent(first, GameplayAction::GUN_MERGED, second->Buy());
             }));
    Register(second, GameplayAction::GUN_MERGED, second->Buy());
    Post(GameplayAction::GUN_MERGED, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:buy5"}));
    Post(GameplayAction::GUN_MERGED, 6);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ActionEventDispatcherTest, AListenerDestroyedWithoutRemovingItselfStaysListedButIsNotCalled) {
    Register(second, GameplayAction::UPDATE_COIN, second->Buy());
    Register(first, GameplayAction::UPDATE_COIN, first->Buy());
    engine::Object::Destroy(second->gameObject());
    // Destruction is completed by running a frame; the post after it therefore meets a receiver
    // that is gone.
    RunFrames(1);
    Post(GameplayAction::UPDATE_COIN, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:buy1"})) << "a freed receiver is never called";
    // Skipping a dead receiver does not prune it from the list, so the count stays at 2.
    // Components that want their entry gone must remove it themselves.
    EXPECT_EQ(Dispatcher()->ListenerCount("UPDATE_COIN"), 2u);
}

TEST_F(ActionEventDispatcherTest, NestedPostsRunDepthFirst) {
    Register(first, GameplayAction::BUY_GUN, ActionCallback([&](const std::any&) {
                 journal.push_back("buy start");
                 // The inner post finishes before this callback continues, so "coin" falls between
                 // "buy start" and "buy end", and the outer list resumes with "buy 2" afterwards.
                 Post(GameplayAction::UPDATE_COIN);
                 journal.push_back("buy end");
             }));
    Register(first, GameplayAction::UPDATE_COIN, ActionCallback([&](const std::any&) { journal.push_back("coin"); }));
    Register(second, GameplayAction::BUY_GUN, ActionCallback([&](const std::any&) { journal.push_back("buy 2"); }));
    Post(GameplayAction::BUY_GUN);
    EXPECT_EQ(journal, (std::vector<std::string>{"buy start", "coin", "buy end", "buy 2"}));
}

TEST_F(ActionEventDispatcherTest, NonEnumerationIdIsAnErrorAndDoesNothing) {
    engine::LogCapture capture;
    EXPECT_EQ(ActionManagerExtension::RegisterActionEvent(first, 42, first->Buy()), nullptr);
    // The text equals a valid enumerator's name, yet it is refused: the type of the id decides,
    // not its spelling. The message puts the value directly before the fixed text, without a
    // space.
    EXPECT_EQ(ActionManagerExtension::PostActionEvent(first, std::string("BUY_GUN")), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "42Must be Enum Type !!!"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "BUY_GUNMust be Enum Type !!!"));
    // The dispatcher makes the same check when called directly, so going round the extension does
    // not let a plain number become a key.
    EXPECT_EQ(Dispatcher()->RegisterEvent(7, first->Buy()), nullptr);
    EXPECT_FALSE(Dispatcher()->HasKey("42"));
}

TEST_F(ActionEventDispatcherTest, WithoutADispatcherEveryCallIsLostWithAnError) {
    engine::Object::Destroy(dispatcherObject);
    RunFrames(1);
    ASSERT_EQ(ActionEventDispatcher::Ins(), nullptr) << "a destroyed instance counts as absent";
    // Started after the destruction, so the count below covers the three calls only, one error
    // each.
    engine::LogCapture capture;
    EXPECT_EQ(ActionManagerExtension::RegisterActionEvent(first, GameplayAction::BUY_GUN, first->Buy()), nullptr);
    EXPECT_EQ(ActionManagerExtension::PostActionEvent(first, GameplayAction::BUY_GUN), nullptr);
    EXPECT_EQ(ActionManagerExtension::RemoveActionEvent(first, GameplayAction::BUY_GUN, first->Buy()), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[Action Event] Action Event Dispatcher Is Null!"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ActionEventDispatcherTest, ClearEmptiesEveryList) {
    Register(first, GameplayAction::BUY_GUN, first->Buy());
    // The caller passed here does not limit what is cleared. The following post must reach nobody
    // and find no key.
    ActionManagerExtension::Clear(first);
    Post(GameplayAction::BUY_GUN, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(Dispatcher()->HasKey("BUY_GUN"));
}

// Event keys are the enumerators' names, so spelling matters, including that of UPGRADE_SHEILD:
// renaming an enumerator changes its key. The two numeric checks fail if a reordering or insertion
// shifts AUTO_SPAWN_GUN_DONE from 17 or Completed from 4.
TEST(GameplayActionTest, IdsAndNamesMatch) {
    EXPECT_EQ(engine::EnumName(GameplayAction::BUY_GUN), "BUY_GUN");
    EXPECT_EQ(engine::EnumName(GameplayAction::UPGRADE_SHEILD), "UPGRADE_SHEILD");
    EXPECT_EQ(static_cast<int>(GameplayAction::AUTO_SPAWN_GUN_DONE), 17);
    EXPECT_EQ(engine::EnumName(GameplayAction::AUTO_SPAWN_GUN_DONE), "AUTO_SPAWN_GUN_DONE");
    EXPECT_EQ(engine::EnumName(GameplayAction::WAVE_BEGIN), "WAVE_BEGIN");
    EXPECT_EQ(engine::EnumName(EnemyAction::DIE), "DIE");
    EXPECT_EQ(engine::EnumName(GameState::Gameover), "Gameover");
    EXPECT_EQ(static_cast<int>(GameState::Completed), 4);
}

}  // namespace
