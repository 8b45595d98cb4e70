/*
 * Checks when trigger enter and exit callbacks are reported, to which objects, and in what order.
 * Most tests put a visitor inside or outside an area trigger, run single steps and compare the
 * shared journal with an exact list, so a missing, extra or reordered callback fails. Contacts are
 * worked out from what a step sees, and changes made between two steps count only by their final
 * state. The later tests use handlers that deactivate objects, query the world or add colliders
 * while callbacks are being delivered.
 */
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

#include <optional>

namespace {

using engine::RigidbodyType2D;
using engine::Vector2;
using Journal = std::vector<std::string>;

class TriggerTrackerTest : public test::PhysicsTest {
protected:
    // An area trigger at the origin and a visitor 5 units to the right, both listening.
    void SetUpPair(bool visitorIsTrigger = false) {
        // The area spans -1 to 1 on both axes and the visitor's near edge is at 4.5, so the pair
        // starts well apart.
        area = Box("area", {0, 0}, {2, 2}, true);
        visitor = Circle("visitor", {5, 0}, 0.5f, visitorIsTrigger);
        Listen(area);
        Listen(visitor);
    }
    // With radius 0.5 the visitor now covers x from 0 to 1, which overlaps the area deeply and
    // does not depend on an edge just touching.
    void MoveVisitorIn() { visitor->transform()->SetPosition({0.5f, 0}); }
    void MoveVisitorOut() { visitor->transform()->SetPosition({5, 0}); }
    static void MakeBody(engine::GameObject* object, std::optional<RigidbodyType2D> type) {
        // An empty type adds no rigidbody at all, which is a different case from a body of type
        // Static.
        if (type) object->AddComponent<engine::Rigidbody2D>()->SetBodyType(*type);
    }

    engine::GameObject* area = nullptr;
    engine::GameObject* visitor = nullptr;
};

// One row of the body type table; the label is printed when a check fails, to tell which
// combination broke.
struct BodyPair {
    const char* label;
    std::optional<RigidbodyType2D> area;  // none: a collider without a rigidbody
    std::optional<RigidbodyType2D> visitor;
    bool visitorIsTrigger;
};

class TriggerBodyTypeTest : public TriggerTrackerTest, public ::testing::WithParamInterface<BodyPair> {};

TEST_P(TriggerBodyTypeTest, PairStartsAndStopsTouchingAfterTheStep) {
    const BodyPair pair = GetParam();
    SetUpPair(pair.visitorIsTrigger);
    MakeBody(area, pair.area);
    MakeBody(visitor, pair.visitor);
    // Lets the pair be seen apart once, so that the later enter is caused by the move and not by
    // the objects' creation.
    RunFrames(1);
    EXPECT_TRUE(journal.empty()) << pair.label;

    MoveVisitorIn();
    RunFrames(1);
    // The area comes first in each row, even where the visitor is a trigger as well.
    EXPECT_EQ(journal, (Journal{"area enter visitor", "visitor enter area"})) << pair.label;
    journal.clear();
    RunFrames(3);
    EXPECT_TRUE(journal.empty()) << pair.label << ": staying inside reports nothing more";

    MoveVisitorOut();
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area exit visitor", "visitor exit area"})) << pair.label;
}

// Box2D makes solid contacts only where at least one body is dynamic. Most rows here have no
// dynamic body and still expect the same callbacks, also when both objects are moved purely by
// their transforms.
INSTANTIATE_TEST_SUITE_P(
    EveryBodyType, TriggerBodyTypeTest,
    ::testing::Values(BodyPair{"static - kinematic", std::nullopt, RigidbodyType2D::Kinematic, false},
                      BodyPair{"kinematic - kinematic", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic, false},
                      BodyPair{"static - static", std::nullopt, std::nullopt, false},
                      BodyPair{"static body - kinematic", RigidbodyType2D::Static, RigidbodyType2D::Kinematic, false},
                      BodyPair{"static - dynamic", std::nullopt, RigidbodyType2D::Dynamic, false},
                      BodyPair{"dynamic - kinematic", RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, false},
                      BodyPair{"trigger - trigger", RigidbodyType2D::Kinematic, std::nullopt, true}));

TEST_F(TriggerTrackerTest, TwoSolidCollidersReportNoTriggerContact) {
    Box("a", {0, 0});
    // The boxes are 1 wide and only 0.3 apart, so they do overlap; the journal stays empty because
    // neither is a trigger.
    Box("b", {0.3f, 0})->AddComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Listen(engine::GameObject::Find("a"));
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTrackerTest, KinematicWalkerEntersAreaOnTheStepItArrives) {
    SetUpPair();
    auto* body = visitor->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({-10, 0});  // 0.2 per step; its edge at 4.5 meets the area's at 1 after 17.5 steps
    // After 17 steps the edge is at 4.5 - 3.4 = 1.1, still outside; the 18th brings it to 0.9. A
    // report one step early or late fails one of the two checks.
    RunFrames(17);
    EXPECT_TRUE(journal.empty());
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area enter visitor", "visitor enter area"}));
}

TEST_F(TriggerTrackerTest, ColliderOnAChildOfAMovingBodyEntersOnTheSameStep) {
    area = Box("area", {0, 0}, {2, 2}, true);
    Listen(area);
    engine::GameObject* walker = engine::GameObject::Create("walker");
    walker->transform()->SetPosition({5, 0});
    auto* body = walker->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({-10, 0});
    engine::GameObject* probe = Circle("probe", {0, 0}, 0.5f);
    // Passing false keeps the local position of 0, so the probe lands on the walker at x = 5. It
    // has no body of its own and moves with its parent's, which gives the same 17 and 18 steps as
    // for a walker with its own collider.
    probe->transform()->SetParent(walker->transform(), false);
    RunFrames(17);
    EXPECT_TRUE(journal.empty());
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area enter probe"}));
}

TEST_F(TriggerTrackerTest, DisablingTheColliderReportsExitToBothObjects) {
    SetUpPair();
    MoveVisitorIn();
    RunFrames(1);
    journal.clear();
    // Only the collider goes; the object and its journal stay active, so both sides can still hear
    // the exit.
    visitor->GetComponent<engine::Collider2D>()->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area exit visitor", "visitor exit area"}));
    journal.clear();
    RunFrames(2);
    EXPECT_TRUE(journal.empty()) << "a disabled collider is not found again";
}

TEST_F(TriggerTrackerTest, DeactivatingTheObjectReportsExitToTheOtherSide) {
    SetUpPair();
    MoveVisitorIn();
    RunFrames(1);
    journal.clear();
    visitor->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area exit visitor"})) << "the inactive object's behaviours hear nothing";
    journal.clear();
    // The visitor never moved, but a step has run while it was inactive and ended the contact, so
    // coming back counts as a fresh enter on both sides.
    visitor->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area enter visitor", "visitor enter area"})) << "re-activated inside: a new contact";
}

TEST_F(TriggerTrackerTest, DeactivatingTheTriggerReportsExitToTheVisitor) {
    SetUpPair();
    MoveVisitorIn();
    RunFrames(1);
    journal.clear();
    // The trigger's side goes this time, and the exit must still reach the object that remains.
    area->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"visitor exit area"}));
}

TEST_F(TriggerTrackerTest, DestroyingTheObjectReportsExitWhileItCanStillBeNamed) {
    SetUpPair();
    MoveVisitorIn();
    RunFrames(1);
    journal.clear();
    // The entry contains the visitor's name, so the exit has to be delivered before the object is
    // gone. The visitor's own journal is already silent.
    engine::Object::Destroy(visitor);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area exit visitor"}));
    journal.clear();
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTrackerTest, DestroyingOnlyTheColliderReportsExitToBothObjects) {
    SetUpPair();
    MoveVisitorIn();
    RunFrames(1);
    journal.clear();
    // Unlike destroying the object, this leaves the visitor's journal alive, so the visitor hears
    // the exit of a collider it no longer has.
    engine::Object::Destroy(visitor->GetComponent<engine::Collider2D>());
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area exit visitor", "visitor exit area"}));
}

TEST_F(TriggerTrackerTest, DestroyingBothTogetherReportsNothingAndDoesNotCrash) {
    SetUpPair();
    MoveVisitorIn();
    RunFrames(1);
    journal.clear();
    // A common parent lets one Destroy call take both ends of the contact at once, so nobody is
    // left to be told of the exit.
    engine::GameObject* holder = engine::GameObject::Create("holder");
    area->transform()->SetParent(holder->transform());
    visitor->transform()->SetParent(holder->transform());
    engine::Object::Destroy(holder);
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTrackerTest, IgnoredLayerPairsReportNothingAndAChangeToOneEndsTheContact) {
    SetUpPair();
    area->SetLayer(10);
    visitor->SetLayer(11);
    // The ignored pair is 10 and 12 while the visitor is still on 11, so the first contact is
    // reported as usual.
    engine::Physics2D::IgnoreLayerCollision(10, 12);
    MoveVisitorIn();
    RunFrames(1);
    EXPECT_EQ(journal.size(), 2u);
    journal.clear();
    // Puts the visitor on the ignored layer without moving it. The next step must end the running
    // contact by itself, and later re-entries must stay silent.
    visitor->SetLayer(12);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area exit visitor", "visitor exit area"}));
    journal.clear();
    MoveVisitorOut();
    RunFrames(1);
    MoveVisitorIn();
    RunFrames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTrackerTest, CollidersMovingAsOneNeverTouchEachOther) {
    engine::GameObject* object = Box("both", {0, 0}, {1, 1}, true);
    // Overlaps the trigger box on the same object; without the rule under test this pair would be
    // reported.
    object->AddComponent<engine::CircleCollider2D>();
    Listen(object);
    engine::GameObject* enemy = Box("enemy", {5, 0});
    enemy->AddComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    engine::GameObject* sensor = Box("sensor", {0, 0}, {1, 1}, true);
    // The sensor keeps its local position of 0 and so sits right on the enemy, but both colliders
    // belong to the enemy's body.
    sensor->transform()->SetParent(enemy->transform(), false);
    Listen(sensor);
    RunFrames(2);
    EXPECT_TRUE(journal.empty()) << "one object's colliders, and a body's object with its children";

    // The same parent and child layout without a rigidbody. Nothing joins the two colliders into
    // one body, so the overlap is a real contact.
    engine::GameObject* slot = Box("slot", {10, 0});
    engine::GameObject* marker = Box("marker", {0, 0}, {1, 1}, true);
    marker->transform()->SetParent(slot->transform(), false);
    Listen(marker);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"marker enter slot"})) << "separate static colliders do touch";
}

// Nothing moves and no shape changes here: only the body that now carries both colliders.
TEST_F(TriggerTrackerTest, ABodyAddedAboveTwoTouchingCollidersEndsTheirContact) {
    engine::GameObject* carrier = engine::GameObject::Create("carrier");
    engine::GameObject* sensor = Box("sensor", {0, 0}, {1, 1}, true);
    engine::GameObject* hull = Box("hull", {0, 0});
    sensor->transform()->SetParent(carrier->transform());
    hull->transform()->SetParent(carrier->transform());
    Listen(sensor);
    RunFrames(1);
    // Without a body on the carrier the siblings are separate static colliders, so their overlap
    // is reported first.
    ASSERT_EQ(journal, (Journal{"sensor enter hull"}));
    journal.clear();

    // Both colliders now belong to the carrier's body, and colliders of one body do not touch, so
    // the step has to close the contact.
    carrier->AddComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"sensor exit hull"}));
}

// Listens like the game's areas: stops hearing when disabled.
class Counter : public engine::Behaviour, public engine::ITriggerListener {
public:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++enters; }
    int enters = 0;
};

TEST_F(TriggerTrackerTest, OnlyEnabledBehavioursOfTheObjectHear) {
    SetUpPair();
    // Both counters sit on the same object, so the test shows that hearing is decided per
    // behaviour and not per object.
    auto* deaf = area->AddComponent<Counter>();
    auto* hearing = area->AddComponent<Counter>();
    deaf->SetEnabled(false);
    MoveVisitorIn();
    RunFrames(1);
    EXPECT_EQ(deaf->enters, 0);
    EXPECT_EQ(hearing->enters, 1);
}

// Deactivates whatever touches it, as the battle field's edges do.
class Deactivator : public engine::Behaviour, public engine::ITriggerListener {
public:
    // The flag picks which callback switches the other object off; the other callback then does
    // nothing.
    explicit Deactivator(bool onEnter) : m_onEnter(onEnter) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (m_onEnter) other.gameObject()->SetActive(false);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        if (!m_onEnter) other.gameObject()->SetActive(false);
    }

private:
    bool m_onEnter;
};

TEST_F(TriggerTrackerTest, HandlerDeactivatingTheVisitorGetsItsExitInTheSameDelivery) {
    SetUpPair();
    // Added after the area's journal, which therefore writes its entry before the visitor is
    // switched off.
    area->AddComponent<Deactivator>(true);
    engine::GameObject* second = Circle("second", {5, 3});
    Listen(second);
    MoveVisitorIn();
    second->transform()->SetPosition({0, 0.5f});
    RunFrames(1);
    // A single step yields both enters first and then both exits, since the exits arise from
    // handlers run during that delivery. The two visitors overlap too, but neither is a trigger.
    EXPECT_EQ(journal, (Journal{"area enter visitor", "area enter second", "area exit visitor", "area exit second"}))
        << "each visitor is switched off by the area's first handler, so its own journal is already inactive";
    EXPECT_FALSE(visitor->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(TriggerTrackerTest, AreaDeactivatesWhatLeavesIt) {
    SetUpPair();
    area->AddComponent<Deactivator>(false);
    MoveVisitorIn();
    RunFrames(1);
    // The exit handler deactivates the visitor, whose contact has already ended, so the next step
    // has nothing left to close.
    MoveVisitorOut();
    RunFrames(1);
    EXPECT_FALSE(visitor->activeSelf());
    journal.clear();
    RunFrames(1);
    EXPECT_TRUE(journal.empty()) << "deactivation after the exit reports no second exit";
}

TEST_F(TriggerTrackerTest, CopyHandedOutAgainInsideTheAreaBeforeTheNextStepKeepsItsContact) {
    SetUpPair();
    // Would switch the visitor off on any exit, so a false exit shows in the visitor's state as
    // well as in the journal.
    area->AddComponent<Deactivator>(false);
    MoveVisitorIn();
    RunFrames(1);
    journal.clear();
    // Back to its pool and handed out again in the same frame, still inside the area.
    visitor->SetActive(false);
    visitor->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(visitor->activeSelf()) << "the new copy is not switched off by the old copy's exit";
    EXPECT_TRUE(journal.empty()) << "as far as any step saw, the pair never stopped touching";

    // The same toggle, but with a move in between: the next step finds the pair apart and reports
    // the exit. The area's handler then deactivates the visitor before its own journal can write.
    visitor->SetActive(false);
    MoveVisitorOut();
    visitor->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area exit visitor"})) << "handed out outside the area: it did leave";
    EXPECT_FALSE(visitor->activeSelf());
}

// Reacts to a contact by querying the world and adding a collider, all inside delivery.
class Spawner : public engine::Behaviour, public engine::ITriggerListener {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        // The effect appears inside the area and brings this handler back one step later. Without
        // the guard, each effect would spawn another.
        if (seen) return;
        // The ray runs from -5 to 5 along the x axis, straight through the area and the visitor,
        // so a working query must hit something. The result also serves as the guard above.
        seen = static_cast<bool>(engine::Physics2D::Raycast({-5, 0}, {1, 0}, 10.0f));
        engine::GameObject* effect = engine::GameObject::Create("effect");
        effect->transform()->SetPosition(other.transform()->position());
        effect->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        effect->AddComponent<test::TriggerJournal>(journal);
    }
    std::vector<std::string>* journal = nullptr;
    bool seen = false;
};

TEST_F(TriggerTrackerTest, HandlersMayQueryAndAddCollidersDuringDelivery) {
    SetUpPair();
    auto* spawner = area->AddComponent<Spawner>();
    // Must be set before the first contact, because the handler passes this pointer on to the
    // effect's journal, which writes through it.
    spawner->journal = &journal;
    MoveVisitorIn();
    RunFrames(1);
    EXPECT_TRUE(spawner->seen);
    // The effect already exists and overlaps the area, but it was added during delivery and so is
    // absent from this step's list.
    EXPECT_EQ(journal, (Journal{"area enter visitor", "visitor enter area"}));
    journal.clear();
    // With the visitor gone, its own overlap with the effect stays out of the expected list. The
    // exit is reported before the new enters.
    visitor->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area exit visitor", "area enter effect", "effect enter area"}))
        << "the new collider's contacts start with the next step";
}

// Writes into the journal on every FixedUpdate.
class StepMarker : public engine::Behaviour {
public:
    explicit StepMarker(std::vector<std::string>* journal) : m_journal(journal) {}
    void FixedUpdate() override { m_journal->push_back("fixed update"); }

private:
    std::vector<std::string>* m_journal;
};

TEST_F(TriggerTrackerTest, ContactsAreDeliveredAfterEveryFixedUpdateOfTheStep) {
    SetUpPair();
    RunFrames(1);
    journal.clear();
    // Created after the pair, so its FixedUpdate entry can come first only if delivery waits until
    // the whole round of updates is done.
    engine::GameObject::Create("late")->AddComponent<StepMarker>(&journal);
    MoveVisitorIn();
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"fixed update", "area enter visitor", "visitor enter area"}));
}

TEST_F(TriggerTrackerTest, PausedGameReportsNothingUntilItRunsAgain) {
    SetUpPair();
    engine::Time::SetTimeScale(0.0f);
    MoveVisitorIn();
    RunFrames(3);
    EXPECT_TRUE(journal.empty()) << "no physics steps while the time scale is 0";
    // No step saw the visitor inside yet, so switching it off and on while paused must leave
    // neither an exit nor a doubled enter behind.
    visitor->SetActive(false);
    visitor->SetActive(true);
    engine::Time::SetTimeScale(1.0f);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"area enter visitor", "visitor enter area"}));
}

TEST_F(TriggerTrackerTest, StepOfZeroSecondsStillReportsContactsSafely) {
    SetUpPair();
    MoveVisitorIn();
    // Called directly, without the frame loop, so the callbacks have to be delivered inside
    // FixedStep itself. No time passes, yet the overlap made by the move must be found.
    engine::PhysicsWorld::Get().FixedStep(0.0f);
    EXPECT_EQ(journal, (Journal{"area enter visitor", "visitor enter area"}));
}

}  // namespace
