/*
 * Checks a list of behaviours that is walked in creation order while the callbacks may change its
 * membership. The fixture makes five components on one object, so an index into made is also a
 * place in creation order. The tests add them in other orders and compare what a walk visits with
 * what the list holds afterwards. During a walk a removal takes hold at once, while an addition
 * waits for the next walk.
 */
#include "engine/core/BehaviourList.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

namespace {

using engine::Behaviour;
using engine::BehaviourList;

class Plain : public Behaviour {};

class BehaviourListTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("o");
        for (int i = 0; i < 5; ++i) made.push_back(object->AddComponent<Plain>());
    }
    std::vector<Behaviour*> Walk() {
        std::vector<Behaviour*> seen;
        list.ForEach([&](Behaviour* b) { seen.push_back(b); });
        return seen;
    }
    std::vector<Behaviour*> made;
    BehaviourList list;
};

TEST_F(BehaviourListTest, MembersComeInCreationOrderWhateverTheOrderTheyJoined) {
    for (int i : {3, 0, 4, 1}) list.Add(made[static_cast<std::size_t>(i)]);
    // A second Add of a member changes nothing: the size stays 4 and the walk meets it once.
    list.Add(made[3]);
    EXPECT_EQ(Walk(), (std::vector<Behaviour*>{made[0], made[1], made[3], made[4]}));
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(BehaviourListTest, AWalkSkipsMembersRemovedOnTheWayAndLeavesNewOnesForTheNext) {
    for (int i : {0, 1, 2, 3}) list.Add(made[static_cast<std::size_t>(i)]);
    std::vector<Behaviour*> seen;
    list.ForEach([&](Behaviour* b) {
        seen.push_back(b);
        if (b == made[0]) {
            list.Remove(made[2]);
            list.Add(made[4]);
            // Back in the list before its turn would have come, yet it counts as new: this walk
            // passes it over and the next one visits it.
            list.Add(made[2]);
        }
        // A member may take itself out while it is being visited, and the walk still goes on to
        // made[3].
        if (b == made[1]) list.Remove(made[1]);
    });
    EXPECT_EQ(seen, (std::vector<Behaviour*>{made[0], made[1], made[3]})) << "a member back in mid-walk waits";
    EXPECT_EQ(list.Members(), (std::vector<Behaviour*>{made[0], made[2], made[3], made[4]}));
    EXPECT_EQ(Walk(), list.Members());
}

TEST_F(BehaviourListTest, ANestedWalkSeesTheSameMembersAndTheOuterOneSettlesLast) {
    for (int i : {0, 1, 2}) list.Add(made[static_cast<std::size_t>(i)]);
    int inner = 0;
    list.ForEach([&](Behaviour* b) {
        if (b != made[0]) return;
        list.Remove(made[1]);
        // The inner walk starts after the removal, so it meets made[0] and made[2] and counts 2.
        list.ForEach([&](Behaviour*) { ++inner; });
    });
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(Walk(), (std::vector<Behaviour*>{made[0], made[2]}));
}

// A list nobody walks (a headless game draws nothing) once kept a hole for every member it
// ever had: a fuzzing run of hundreds of thousands of starts grew one to 256 MB.
TEST_F(BehaviourListTest, MembersComingAndGoingWithoutAWalkLeaveNoTrail) {
    engine::GameObject* object = engine::GameObject::Create("churn");
    std::vector<Behaviour*> kept{made[0], made[1]};
    for (Behaviour* member : kept) list.Add(member);
    for (int round = 0; round < 1000; ++round) {
        Behaviour* passing = object->AddComponent<Plain>();
        list.Add(passing);
        list.Remove(passing);
        // Two members remain after each removal, so the bound is 5 places however many rounds have
        // passed.
        ASSERT_LE(list.Places(), 2 * list.size() + 1) << "round " << round;
    }
    EXPECT_EQ(list.Members(), kept);
    EXPECT_EQ(Walk(), kept);
}

}  // namespace
