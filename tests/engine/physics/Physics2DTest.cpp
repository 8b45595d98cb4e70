/*
 * Checks the Physics2D queries (rays, circles, points) and the layer rules against small scenes.
 * The Box and Circle helpers place named colliders, and the tests recognise a hit by its name;
 * without a size a box is 1 by 1 and a circle has radius 0.5. Queries see the scene as it is now:
 * a moved transform, a new layer or a disabled collider counts without a frame in between, while
 * destruction waits for the frame's end. Colliders, gravity and ignored layer pairs go when the
 * runtime restarts.
 */
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

#include <cmath>
#include <limits>

namespace {

using engine::Physics2D;
using engine::Vector2;

class Physics2DTest : public test::PhysicsTest {};

TEST_F(Physics2DTest, RaycastReportsTheNearestColliderWithEntryPointDistanceFractionAndNormal) {
    Box("far", {6, 0});
    // Made before the near one, so creation order alone would give the wrong answer.
    Box("near", {3, 0});
    const engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider()->name(), "near");
    // The box is 1 wide around x = 3, so its near face is at 2.5; over a ray of length 10 that is
    // a fraction of 0.25.
    EXPECT_NEAR(hit.point().x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point().y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.distance(), 2.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction(), 0.25f, 1e-5f);
    EXPECT_NEAR(hit.normal().x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), hit.collider()->transform());
}

TEST_F(Physics2DTest, RaycastDirectionIsNormalisedAndLengthLimitsTheRay) {
    Box("target", {3, 0});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {5, 0}, 10.0f).distance(), 2.5f, 1e-4f) << "direction length is ignored";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f)) << "the ray stops short of the box";
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0})) << "no length means unlimited";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 10.0f));
}

TEST_F(Physics2DTest, RayStartingInsideAColliderHitsItAtTheOrigin) {
    // Covers -1 to 1 on both axes, so the ray's origin lies inside it.
    Box("around", {0, 0}, {2, 2});
    Box("beyond", {3, 0});
    const engine::RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider()->name(), "around");
    EXPECT_EQ(hit.fraction(), 0.0f);
    EXPECT_EQ(hit.distance(), 0.0f);
    EXPECT_EQ(hit.point(), (Vector2{0.2f, 0.1f}));
    EXPECT_EQ(hit.normal(), (Vector2{-1, 0})) << "the normal faces back along the ray";
}

TEST_F(Physics2DTest, CircleContainingTheOriginIsHitAtTheOriginToo) {
    Circle("ring", {0, 0}, 1.0f);
    const engine::RaycastHit2D hit = Physics2D::Raycast({0.5f, 0}, {0, 1}, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider()->name(), "ring");
    EXPECT_EQ(hit.fraction(), 0.0f);
}

// A ray without a usable length or direction. Such a ray is not a miss: it asks what lies under
// its origin.
struct PointRay {
    const char* label;
    Vector2 direction;
    float distance;
};

class DegenerateRayTest : public test::PhysicsTest, public ::testing::WithParamInterface<PointRay> {};

TEST_P(DegenerateRayTest, IsAPointQueryAtTheOrigin) {
    Box("slot", {0, 0});
    // It spans x from -0.3 to 0.7 and "slot" from -0.5 to 0.5, so the point at 0.1 is in both.
    // Both are at distance 0, which leaves creation order to decide.
    Box("beside", {0.2f, 0});  // overlaps the point too, created later
    const PointRay ray = GetParam();
    const engine::RaycastHit2D under = Physics2D::Raycast({0.1f, 0.1f}, ray.direction, ray.distance);
    ASSERT_TRUE(under) << ray.label;
    EXPECT_EQ(under.collider()->name(), "slot") << "the first created of the colliders under the point";
    EXPECT_EQ(under.distance(), 0.0f);
    EXPECT_EQ(under.point(), (Vector2{0.1f, 0.1f}));
    EXPECT_EQ(Physics2D::RaycastAll({0.1f, 0.1f}, ray.direction, ray.distance).size(), 2u);
    EXPECT_FALSE(Physics2D::Raycast({5, 5}, ray.direction, ray.distance)) << "nothing lies under an empty point";
}

// NaN compares false with everything, so a plain "length <= 0" check would let the not-a-number
// rows through; they need a test of their own to end up as point queries.
INSTANTIATE_TEST_SUITE_P(
    Rays, DegenerateRayTest,
    ::testing::Values(PointRay{"zero direction, some length", {0, 0}, 0.1f}, PointRay{"zero length", {1, 0}, 0.0f},
                      PointRay{"tiny length", {1, 0}, 1e-9f}, PointRay{"negative length", {1, 0}, -3.0f},
                      PointRay{"not-a-number length", {1, 0}, std::numeric_limits<float>::quiet_NaN()},
                      PointRay{"not-a-number direction", {std::numeric_limits<float>::quiet_NaN(), 0}, 2.0f},
                      PointRay{"tiny direction", {1e-30f, 0}, 0.0f}));

TEST_F(Physics2DTest, NonFiniteOriginHitsNothingAndDoesNotAssert) {
    Box("slot", {0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Unlike a bad length or direction, a bad origin leaves no point to ask about, so the answer
    // is a miss although a box lies at the world's origin.
    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}, 1.0f));
    EXPECT_TRUE(Physics2D::RaycastAll({0, std::numeric_limits<float>::infinity()}, {1, 0}, 1.0f).empty());
    EXPECT_EQ(Physics2D::OverlapCircle({nan, nan}, 1.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({nan, 0}), nullptr);
}

TEST_F(Physics2DTest, RaycastAllListsEveryColliderOnceNearestFirst) {
    Box("start", {0, 0}, {1, 1});
    // Made before the two nearer boxes, so the expected order can only come from sorting by
    // distance.
    Circle("third", {7, 0});
    Box("first", {3, 0});
    Box("second", {5, 0});
    // Spans y from 3.5 to 4.5 and never meets the ray along y = 0.
    Box("off the line", {5, 4});
    const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 20.0f);
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"start", "first", "second", "third"}));
    EXPECT_EQ(hits[0].distance(), 0.0f) << "the collider around the origin comes first, at the origin";
    // Centre at 7 less the radius of 0.5.
    EXPECT_NEAR(hits[3].distance(), 6.5f, 1e-4f);
}

TEST_F(Physics2DTest, QueriesSeeOnlyLayersInTheMask) {
    engine::LayerMask::SetLayerName(8, "Enemy");
    engine::LayerMask::SetLayerName(9, "Shield");
    Box("wall", {2, 0});
    Box("enemy", {4, 0})->SetLayer(8);
    Box("shield", {6, 0})->SetLayer(9);
    const int enemies = engine::LayerMask::GetMask("Enemy");
    // The wall at x = 2 is nearer but its layer is not in the mask, so the ray passes through it.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, enemies).collider()->name(), "enemy");
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10.0f, engine::LayerMask::GetMask("Enemy", "Shield")).size(), 2u);
    // The circle reaches from x = 3 to 9. The shield at its centre is left out by the mask, and
    // the enemy box, from 3.5 to 4.5, is touched.
    EXPECT_EQ(Physics2D::OverlapCircle({6, 0}, 3.0f, enemies)->name(), "enemy");
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}, enemies), nullptr);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f).collider()->name(), "wall");
}

// An enemy's probe toward the shield, through the crowd piled up in front of it: the
// others' boxes cross the ray but only the masked shield behind them is the answer, and a
// nearer collider of the mask still wins over one further on.
TEST_F(Physics2DTest, RaysThroughACrowdOfOtherLayersFindTheMaskedColliderBehindIt) {
    // The centres climb from y = 0 to 0.38, less than the half height of 0.5, so all twenty boxes
    // still cross the ray at y = 0.
    for (int i = 0; i < 20; ++i)
        Box("enemy", {1.0f + 0.05f * static_cast<float>(i), 0.02f * static_cast<float>(i)})->SetLayer(8);
    // 0.4 wide, so its near face is at 3 - 0.2 = 2.8, the distance expected below.
    Box("shield", {3, 0}, {0.4f, 8.0f})->SetLayer(9);
    Box("far shield", {5, 0}, {0.4f, 8.0f})->SetLayer(9);
    const engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, 1 << 9);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider()->name(), "shield");
    EXPECT_NEAR(hit.distance(), 2.8f, 1e-4f);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10.0f, 1 << 9).size(), 2u);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10.0f, 1 << 8).size(), 20u);
    // The length of 2.5 goes past the last crowd box, which ends at 1.95 + 0.5 = 2.45, but stops
    // before the shield at 2.8.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.5f, 1 << 9)) << "the crowd alone is not the shield";
}

// Short rays (a bullet's step, a probe) and long ones are answered by different walks of the
// broad phase; both must give the same collider at the same distance.
TEST_F(Physics2DTest, ShortAndLongRaysGiveTheSameAnswer) {
    struct Case {
        const char* what;
        Vector2 origin;
        Vector2 direction;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    Box("first", {1.5f, 0}, {0.5f, 0.5f});
    Box("twin of first", {1.5f, 0}, {0.5f, 0.5f});
    // Lies from 0.5 to 0.7, in front of "first", so it would win if the mask were not applied.
    Box("other layer", {0.6f, 0}, {0.2f, 0.2f})->SetLayer(9);
    Circle("ring", {0, 1.5f}, 0.5f);
    Box("around", {-1.5f, 0}, {1, 1});
    // The distances follow from the shapes above: the boxes start at 1.5 - 0.25 = 1.25, the ring
    // at 1.5 - 0.5 = 1, and "around" spans x from -2 to -1, which contains the start at -1.4.
    const Case cases[] = {
        {"the nearest box; twins at one distance: the earlier made", {0, 0}, {1, 0}, "first", 1.25f},
        {"a circle", {0, 0}, {0, 1}, "ring", 1.0f},
        {"a ray starting inside a box hits it at the origin", {-1.4f, 0}, {1, 0}, "around", 0.0f},
        {"nothing that way", {0, 0}, {0, -1}, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        // Both lengths reach every expected collider, so the distance stays the same and only the
        // fraction changes: 1.25 is about 0.66 of 1.9 and 0.125 of 10.
        for (const float length : {1.9f, 10.0f}) {
            SCOPED_TRACE(std::string(c.what) + ", length " + std::to_string(length));
            const engine::RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, length, 1 << 0);
            if (c.expected == nullptr) {
                EXPECT_FALSE(hit);
                continue;
            }
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.collider()->name(), c.expected);
            EXPECT_NEAR(hit.distance(), c.distance, 1e-4f);
            EXPECT_NEAR(hit.fraction(), c.distance / length, 1e-5f);
        }
    }
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.2f, 1 << 0)) << "a short ray stops short of the box";
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f, 1 << 9).collider()->name(), "other layer");
}

TEST_F(Physics2DTest, DefaultMaskSkipsIgnoreRaycastButAllLayersDoesNot) {
    // A call without a mask leaves this layer out. To hit it, the caller has to pass a mask that
    // names it.
    Box("hidden", {2, 0})->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, Physics2D::kAllLayers));
}

TEST_F(Physics2DTest, LayerChangedAfterCreationCountsAtOnce) {
    engine::GameObject* enemy = Box("enemy", {2, 0});
    enemy->SetLayer(8);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, 1 << 8));
    enemy->SetLayer(9);  // e.g. its dead layer
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, 1 << 8));
}

TEST_F(Physics2DTest, OverlapCircleFindsShapesTouchingTheCircleInCreationOrder) {
    Box("box", {2, 0});            // edge at 1.5
    Circle("circle", {-2.4f, 0});  // edge at 1.9
    Box("outside", {0, 2.6f});     // edge at 2.1
    const auto found = Physics2D::OverlapCircleAll({0, 0}, 2.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "box");
    EXPECT_EQ(found[1]->name(), "circle");
    // The single form gives the first entry of the full list, so creation order decides here as
    // well.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 2.0f)->name(), "box");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f), nullptr);
}

TEST_F(Physics2DTest, OverlapOfABoxIsExactNotWidenedByBox2dSkin) {
    Box("box", {0, 0}, {2, 2});  // edge at x = 1
    // Box2D gives polygons a thin skin, about 0.01 in its default units. A point 0.005 outside the
    // edge would be found if that skin counted.
    EXPECT_EQ(Physics2D::OverlapCircle({1.005f, 0}, 0.0f), nullptr);
    EXPECT_NE(Physics2D::OverlapCircle({0.995f, 0}, 0.0f), nullptr);
    // The gap from the centre to the edge is 1.3 - 1 = 0.3, so a radius of 0.31 reaches the box
    // and 0.29 does not.
    EXPECT_NE(Physics2D::OverlapCircle({1.3f, 0}, 0.31f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({1.3f, 0}, 0.29f), nullptr);
}

TEST_F(Physics2DTest, OverlapPointFindsTheColliderUnderThePoint) {
    Circle("coin", {1, 1}, 0.5f);
    // The point is about 0.28 from the centre, within the radius of 0.5. The next one is about
    // 0.57 away, although each of its offsets is only 0.4.
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 1.2f})->name(), "coin");
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 1.4f}), nullptr) << "inside the bounding box, outside the circle";
}

TEST_F(Physics2DTest, OnlyEnabledCollidersOnActiveObjectsCount) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* child = Box("child", {2, 0});
    child->transform()->SetParent(parent->transform());
    // Nearer to the origin than the child, so it would be the answer if disabled colliders
    // counted.
    engine::GameObject* disabled = Box("disabled", {1, 0}, {0.5f, 0.5f});
    disabled->GetComponent<engine::Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f).collider()->name(), "child");

    // The child itself is not switched off; its parent's state is enough to take it out of the
    // queries.
    parent->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f)) << "inactive in the hierarchy";
    parent->SetActive(true);
    disabled->GetComponent<engine::Collider2D>()->SetEnabled(true);
    // With both back, the nearer one wins: its face is at 0.75, the child's at 1.5.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f).collider()->name(), "disabled");
}

TEST_F(Physics2DTest, DestroyedColliderLeavesQueriesAndKeptHitsTestEmpty) {
    engine::GameObject* target = Box("target", {2, 0});
    // Kept across the destruction. The hit looks at its collider each time it is tested, so the
    // same const object is true here and false once the collider has gone.
    const engine::RaycastHit2D kept = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f);
    ASSERT_TRUE(kept);
    engine::Object::Destroy(target);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f)) << "destruction waits for the end of the frame";
    // Carries the scene past the end of a frame, where the pending destruction takes place.
    RunFrames(1);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
    EXPECT_FALSE(kept) << "a kept hit never names a freed collider";
    EXPECT_EQ(kept.collider(), nullptr);
}

TEST_F(Physics2DTest, QueriesSeeATransformMovedByHandAtOnce) {
    engine::GameObject* target = Box("target", {2, 0});
    target->transform()->SetPosition({2, 5});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 5}), target->GetComponent<engine::Collider2D>());

    engine::GameObject* holder = engine::GameObject::Create("holder");
    target->transform()->SetParent(holder->transform());
    // The child stands at (2, 5) under a holder at the origin, so moving the holder by -5 puts it
    // at (2, 0), on the ray.
    holder->transform()->SetPosition({0, -5});  // the child follows its parent
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
}

TEST_F(Physics2DTest, ShapesFollowScaleRotationOffsetAndPropertyChanges) {
    engine::GameObject* box = Box("box", {0, 0}, {1, 1});
    // The half width becomes 0.5 * 4 = 2, so x = 1.9 is inside.
    box->transform()->SetLocalScale({4, 1, 1});
    EXPECT_NE(Physics2D::OverlapPoint({1.9f, 0}), nullptr) << "scaled to 4 wide";
    // A quarter turn, in degrees, swaps the extents: x now reaches only 0.5 and y reaches 2.
    box->transform()->SetRotation(90.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 0}), nullptr) << "now 4 tall";
    EXPECT_NE(Physics2D::OverlapPoint({0, 1.9f}), nullptr);

    engine::GameObject* circle = Circle("circle", {10, 0}, 0.5f);
    auto* shape = circle->GetComponent<engine::CircleCollider2D>();
    // The edge moves out to 10 + 2 = 12, which takes in 11.9.
    shape->SetRadius(2.0f);
    EXPECT_NE(Physics2D::OverlapPoint({11.9f, 0}), nullptr);
    // The centre is now (10, 5) while the object stays put, and the circle reaches up to y = 7.
    // The last check asks the shape itself instead of the world.
    shape->SetOffset({0, 5});
    EXPECT_EQ(Physics2D::OverlapPoint({11.9f, 0}), nullptr);
    EXPECT_TRUE(shape->OverlapPoint({10, 6.9f}));
}

TEST_F(Physics2DTest, ZeroScaleKeepsASliverAndDoesNotAssert) {
    engine::GameObject* box = Box("box", {0, 0});
    // A shape with no size at all is not something the physics can hold, so a tiny one remains:
    // its centre is still found, and a point 0.2 away is not.
    box->transform()->SetLocalScale({0, 0, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(Physics2DTest, NonFiniteTransformLeavesTheColliderWhereItWasWithOneErrorLine) {
    engine::LogCapture capture;
    engine::GameObject* box = Box("box", {2, 0});
    box->transform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0});
    // The bad position is not taken over: the box still answers from x = 2, its last finite place,
    // on repeated queries too.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
    EXPECT_TRUE(capture.Contains("non-finite"));
    box->transform()->SetPosition({2, 3});
    // At y = 3 the box spans 2.5 to 3.5, so a miss shows that it has really moved.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f)) << "a finite place is taken up again";
}

TEST_F(Physics2DTest, ColliderMadeAtANonFinitePlaceGetsItsScaleOnceThePlaceIsFinite) {
    engine::LogCapture capture;
    engine::GameObject* box = engine::GameObject::Create("box");
    box->transform()->SetLocalScale({2, 2, 1});
    box->transform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0});
    // The collider is added while the position is not a number, so there is no usable place yet.
    // The scale set before must not be lost when one arrives.
    box->AddComponent<engine::BoxCollider2D>();
    box->transform()->SetPosition({0, 0});
    EXPECT_NE(Physics2D::OverlapPoint({0.9f, 0}), nullptr) << "a unit box at scale 2 reaches x = 1";
}

TEST_F(Physics2DTest, ColliderBuiltByATemplateIsFoundWhereTheCopyWasPlaced) {
    // The function builds the template's object at the origin; Instantiate then places the copy.
    // The query must follow the copy, whose circle reaches from x = 3.75 to 4.25.
    engine::Templates::Register(
        "Coin", [](engine::GameObject& root) { root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f); });
    engine::Instantiate("Coin", {4, 4, 0});
    EXPECT_NE(Physics2D::OverlapPoint({4.2f, 4}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "not at the origin where it was built";
}

TEST_F(Physics2DTest, QueriesWorkWhileTheGameIsPaused) {
    Box("target", {2, 0});
    // Game time stands still although frames go on, so queries must not depend on a physics step
    // having run.
    engine::Time::SetTimeScale(0.0f);
    RunFrames(3);
    engine::Vector2 previous{1, 0};
    // A bullet's swept test on a paused frame: it has not moved, so the ray has no length.
    EXPECT_FALSE(Physics2D::Raycast(previous, (previous - previous).normalized(), 0.0f));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
    // A circle of radius 0 works as a point query and still finds the box around it.
    EXPECT_EQ(Physics2D::OverlapCircleAll({2, 0}, 0.0f).size(), 1u);
}

TEST_F(Physics2DTest, IgnoreLayerCollisionIsSymmetricAndResetsWithTheWorld) {
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    Physics2D::IgnoreLayerCollision(8, 9);
    // Asked with the layers the other way round, since a pair is ignored in both directions.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    // All bits set except the one for layer 9: the mask lists the layers that layer 8 still
    // collides with.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8), ~(1 << 9));
    RestartRuntime();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
}

TEST_F(Physics2DTest, ResetEmptiesTheWorld) {
    Box("target", {2, 0});
    // Changed from its default of zero, so the check after the restart shows that the setting went
    // with the old world.
    Physics2D::SetGravity({0, -9.81f});
    RestartRuntime();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0, 0}));
}

}  // namespace
