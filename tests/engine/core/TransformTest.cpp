/*
 * Checks the arithmetic and the tree rules of Transform. World values are built by taking a point
 * through each parent's scale, rotation and position in turn, and setting a world value solves
 * back for the local one. The tests compare both directions with results worked out by hand,
 * including parents stretched or mirrored along one axis. The rest covers child order, lookup by
 * path, refused cycles, removal on destroy and the change counter.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/HeadlessTest.h"

#include <functional>

namespace {

using TransformTest = test::HeadlessTest;

// Compares x and y only, with room for float rounding; z is not looked at.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

engine::Transform* Make(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->transform();
}

TEST_F(TransformTest, WorldValuesComposeParentRotationScaleAndPosition) {
    engine::Transform* parent = Make("Parent");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    engine::Transform* child = Make("Child", parent);
    child->SetLocalPosition({1, 0});
    child->SetLocalRotation(15);

    // The steps are (1,0) to (2,0) by scale, to (0,2) by the quarter turn, then to (10,2) by the
    // parent's position.
    ExpectNear(child->position(), {10, 2}, "(1,0) scaled by 2 and turned 90 degrees, then moved by the parent");
    EXPECT_NEAR(child->rotation(), 105.0f, 1e-4f);
    EXPECT_NEAR(child->lossyScale().x, 2.0f, 1e-6f);

    // The same steps backwards: less the parent's position it is (0,-4), turned back by 90 degrees
    // (-4,0), and divided by the scale (-2,0).
    child->SetPosition({10, -4});
    ExpectNear(child->localPosition(), {-2, 0}, "setting the world position solves for the local one");
    // The parent already turns by 90, so a world rotation of 0 needs -90 locally.
    child->SetRotation(0);
    EXPECT_NEAR(child->localRotation(), -90.0f, 1e-4f);
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, 4})), {3, 4}, "round trip");
}

// A parent stretched or mirrored along one axis, with a turned child and a point on it.
struct SkewCase {
    // Serves both as the printed name of the case and as the message when a comparison fails.
    const char* what;
    engine::Vector3 parentScale;
    float childRotation;
    engine::Vector3 expected;  // world place of the grandchild at local (1, 0)
};

// GoogleTest finds this overload by argument type and prints the case by its text instead of as
// raw bytes.
void PrintTo(const SkewCase& skewCase, std::ostream* out) { *out << skewCase.what; }

class TransformSkewTest : public test::HeadlessTest, public ::testing::WithParamInterface<SkewCase> {};

TEST_P(TransformSkewTest, PointsGoThroughEachLevelInTurn) {
    const SkewCase& param = GetParam();
    engine::Transform* parent = Make("Parent");
    parent->SetLocalPosition({3, 1});
    parent->SetLocalScale(param.parentScale);
    engine::Transform* child = Make("Child", parent);
    child->SetLocalRotation(param.childRotation);
    engine::Transform* grandchild = Make("Grandchild", child);
    grandchild->SetLocalPosition({1, 0});

    ExpectNear(grandchild->position(), param.expected, param.what);
    // The grandchild sits at (1,0) in the child's space, so transforming that point through the
    // child must lead to the same place.
    ExpectNear(child->TransformPoint({1, 0}), param.expected, param.what);
    ExpectNear(child->InverseTransformPoint(param.expected), {1, 0}, "back into the child's space");

    engine::Transform* loose = Make("Loose");
    loose->SetLocalPosition({-2, 5});
    // Has to solve for a local position through a parent whose scale and rotation cannot simply be
    // swapped.
    loose->SetParent(child, true);
    ExpectNear(loose->position(), {-2, 5}, "re-parenting keeps the world position");
}

// The child's turn comes before the parent's scale. In the second case (1,0) turns to (0,1), which
// a stretch along x leaves alone, and adding (3,1) gives (3,2); scaling first would give (3,3). In
// the mirrored case (0.866,0.5) becomes (-0.866,0.5) before the parent's position is added.
INSTANTIATE_TEST_SUITE_P(
    StretchedAndMirroredParents, TransformSkewTest,
    ::testing::Values(SkewCase{"uniform scale", {2, 2, 1}, 90, {3, 3}},
                      SkewCase{"stretched along x, child turned a quarter", {2, 1, 1}, 90, {3, 2}},
                      SkewCase{"mirrored along x, child turned 30 degrees", {-1, 1, 1}, 30, {3 - 0.8660254f, 1.5f}}));

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValues) {
    engine::Transform* parent = Make("Parent");
    parent->SetLocalPosition({5, 5});
    parent->SetLocalScale({2, 2, 1});
    engine::Transform* keepWorld = Make("KeepWorld");
    keepWorld->SetLocalPosition({1, 1});
    engine::Transform* keepLocal = Make("KeepLocal");
    keepLocal->SetLocalPosition({1, 1});

    // Keeping the world place means solving for the local one: (1,1) less (5,5) is (-4,-4), and
    // halved by the parent's scale (-2,-2).
    keepWorld->SetParent(parent, true);
    // Keeps (1,1) as the local value, which the parent then doubles and moves by 5 to (7,7).
    keepLocal->SetParent(parent, false);
    ExpectNear(keepWorld->position(), {1, 1}, "world position stays");
    ExpectNear(keepWorld->localPosition(), {-2, -2}, "local position is recomputed");
    EXPECT_NEAR(keepWorld->lossyScale().x, 1.0f, 1e-6f) << "world scale stays too";
    ExpectNear(keepLocal->localPosition(), {1, 1}, "local position stays");
    ExpectNear(keepLocal->position(), {7, 7}, "so the world position moves");

    // Without the second argument the world place is kept, as with true.
    keepWorld->SetParent(nullptr);
    ExpectNear(keepWorld->position(), {1, 1}, "back to a root in the same place");
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeReordered) {
    engine::Transform* parent = Make("Parent");
    engine::Transform* a = Make("A", parent);
    engine::Transform* b = Make("B", parent);
    engine::Transform* c = Make("C", parent);
    EXPECT_EQ(parent->childCount(), 3);
    EXPECT_EQ(parent->GetChild(1), b);
    // The order goes from A, B, C to C, A, B here, and to C, B, A after the next move.
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), a);
    // An index past the end gives null, so callers can test the result.
    EXPECT_EQ(parent->GetChild(7), nullptr);
}

TEST_F(TransformTest, FindByNameAndPath) {
    engine::Transform* root = Make("Root");
    engine::Transform* panel = Make("Panel", root);
    engine::Transform* button = Make("Button", panel);
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(root->Find("Panel/Button"), button);
    EXPECT_EQ(root->Find("Button"), nullptr) << "only direct children match a bare name";
    EXPECT_TRUE(button->IsChildOf(root));
    EXPECT_EQ(button->root(), root);
}

TEST_F(TransformTest, ParentingIntoItsOwnSubtreeIsRefused) {
    engine::Transform* root = Make("Root");
    engine::Transform* child = Make("Child", root);
    // Would make the root a child of its own child and close a loop, so the call must leave both
    // parents as they were.
    root->SetParent(child);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(child->parent(), root);
}

TEST_F(TransformTest, DestroyedChildLeavesItsParentsList) {
    engine::Transform* root = Make("Root");
    engine::Transform* child = Make("Child", root);
    engine::Object::Destroy(child->gameObject());
    EXPECT_EQ(root->childCount(), 1) << "still there until the end of the frame";
    RunFrames(1);
    EXPECT_EQ(root->childCount(), 0);
}

}  // namespace

namespace {

TEST_F(TransformTest, EveryPlacementChangeRaisesTheChangeCountAndReadsDoNot) {
    engine::Transform* parent = Make("Parent");
    engine::Transform* child = Make("Child", parent);
    // The order of the cases matters, since they all act on the same two objects. "New parent"
    // detaches the child and "parent again" attaches it, so that the last case moves a parent that
    // has a child. Each step sets a value different from the current one.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"local position",
         [&] {
             child->SetLocalPosition({1, 2});
         }},
        {"local rotation", [&] { child->SetLocalRotation(30); }},
        {"local scale",
         [&] {
             child->SetLocalScale({2, 2, 1});
         }},
        {"world position",
         [&] {
             child->SetPosition({3, 3});
         }},
        {"world rotation", [&] { child->SetRotation(10); }},
        {"new parent", [&] { child->SetParent(nullptr); }},
        {"parent again", [&] { child->SetParent(parent, false); }},
        {"a parent's move",
         [&] {
             parent->SetLocalPosition({5, 0});
         }},
    };
    for (const auto& c : cases) {
        const std::uint64_t before = engine::Transform::changeCount();
        c.change();
        // Only a rise is required, not its size, so one change may count more than once.
        EXPECT_GT(engine::Transform::changeCount(), before) << c.what;
    }
    // Taken after the last change, so that only the three reads below could still alter the count.
    const std::uint64_t before = engine::Transform::changeCount();
    (void)child->position();
    (void)child->lossyScale();
    (void)child->TransformPoint({1, 1});
    EXPECT_EQ(engine::Transform::changeCount(), before) << "reading moves nothing";
}

}  // namespace
