/*
 * Checks how rigidbodies drive transforms, and how changes made to a transform or to body settings
 * reach the physics world. Most tests build an object with a collider, add a body of a chosen
 * type, run a known number of 0.02 s steps and compare the result with speed times time. Others
 * query the world with points and rays, to prove that the collider is where the transform says it
 * is. Values read without a frame in between show which settings take effect at once.
 */
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

#include <limits>

namespace {

using engine::ForceMode2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

class Rigidbody2DTest : public test::PhysicsTest {
protected:
    // Sets the type explicitly, so no test depends on the default one, and returns the body so
    // that a velocity or mass can be chained on.
    Rigidbody2D* Body(engine::GameObject* object, RigidbodyType2D type) {
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        return body;
    }
};

// Pushes its body every physics step, as a homing missile steers.
class Pusher : public engine::Behaviour {
public:
    explicit Pusher(Vector2 force) : m_force(force) {}
    // AddForce without a mode is the continuous kind and acts for a single step, so it has to be
    // repeated in every FixedUpdate to keep accelerating the body.
    void FixedUpdate() override { gameObject()->GetComponent<Rigidbody2D>()->AddForce(m_force); }

private:
    Vector2 m_force;
};

TEST_F(Rigidbody2DTest, KinematicVelocityMovesTheTransformEachStep) {
    engine::GameObject* walker = Box("walker", {0, 0});
    Body(walker, RigidbodyType2D::Kinematic)->SetVelocity({-2, 0});
    RunFrames(10);
    // 2 units per second to the left for 10 steps of 0.02 s makes 0.4 units.
    EXPECT_NEAR(walker->transform()->position().x, -0.4f, 1e-4f);
    EXPECT_NE(engine::Physics2D::OverlapPoint({-0.4f, 0}), nullptr) << "queries see the body where it went";
}

TEST_F(Rigidbody2DTest, ContinuousForceAcceleratesAUnitMassWhateverTheShapeSize) {
    // The areas are 0.01 and 9, so a mass derived from the shape would throw both expected
    // velocities far off. Only SetMass may matter: force 1 for one second gives 1 / 1 = 1 and 1 /
    // 2 = 0.5.
    engine::GameObject* light = Box("light", {0, 0}, {0.1f, 0.1f});
    engine::GameObject* heavy = Box("heavy", {0, 5}, {3, 3});
    Body(light, RigidbodyType2D::Dynamic);
    Body(heavy, RigidbodyType2D::Dynamic)->SetMass(2.0f);
    light->AddComponent<Pusher>(Vector2{1, 0});
    heavy->AddComponent<Pusher>(Vector2{1, 0});
    RunFrames(50);  // one second
    EXPECT_NEAR(light->GetComponent<Rigidbody2D>()->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity().x, 0.5f, 1e-4f);
    // Constant acceleration of 1 covers about 0.5 units in one second; the lower bound leaves room
    // for the error of stepwise integration.
    EXPECT_GT(light->transform()->position().x, 0.45f);
}

TEST_F(Rigidbody2DTest, ImpulseChangesVelocityAtOnce) {
    Rigidbody2D* body = Body(Circle("ball", {0, 0}), RigidbodyType2D::Dynamic);
    body->AddForce({3, 0}, ForceMode2D::Impulse);
    // No frame has run: the impulse is divided by the mass of 1 and added to the velocity inside
    // the call.
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, NoGravityUnlessSetAndThenScaledPerBody) {
    engine::GameObject* ball = Circle("ball", {0, 0});
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic);
    RunFrames(10);
    // Compared exactly, because without gravity nothing at all may act on the body.
    EXPECT_EQ(ball->transform()->position(), (engine::Vector3{0, 0, 0}));

    engine::Physics2D::SetGravity({0, -10});
    body->SetGravityScale(0.5f);
    RunFrames(50);
    // Gravity -10 scaled by 0.5 for one second gives -5.
    EXPECT_NEAR(body->velocity().y, -5.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, TransformMovedByHandTeleportsTheBodyKeepingItsVelocity) {
    engine::GameObject* walker = Box("walker", {0, 0});
    Body(walker, RigidbodyType2D::Kinematic)->SetVelocity({1, 0});
    RunFrames(1);
    walker->transform()->SetPosition({10, 3, 7});
    RunFrames(1);
    // The step starts from the position set by hand and adds 1 * 0.02 to its x. A body that kept
    // its own old position would pull the walker back to about 0.04.
    EXPECT_NEAR(walker->transform()->position().x, 10.02f, 1e-4f);
    EXPECT_EQ(walker->transform()->position().y, 3.0f);
    EXPECT_EQ(walker->transform()->position().z, 7.0f) << "depth is the game's, physics keeps it";
}

TEST_F(Rigidbody2DTest, RotationIsWrittenBackAndCanBeSet) {
    engine::GameObject* spinner = Box("spinner", {0, 0});
    Rigidbody2D* body = Body(spinner, RigidbodyType2D::Kinematic);
    body->SetAngularVelocity(90.0f);
    RunFrames(50);
    // Angular velocity is in degrees per second, so 50 steps make a quarter turn.
    EXPECT_NEAR(spinner->transform()->rotation(), 90.0f, 1e-2f);
    // Stopped first, or the frame below would add 90 * 0.02 = 1.8 degrees to the rotation that is
    // being checked.
    body->SetAngularVelocity(0.0f);
    body->SetRotation(-30.0f);
    // The transform shows the new angle without a step; the frame after it proves that the body
    // took the angle too and does not write the old one back.
    EXPECT_EQ(spinner->transform()->rotation(), -30.0f);
    RunFrames(1);
    EXPECT_NEAR(body->rotation(), -30.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, FrozenRotationIgnoresSpin) {
    engine::GameObject* missile = Box("missile", {0, 0});
    Rigidbody2D* body = Body(missile, RigidbodyType2D::Dynamic);
    body->SetFreezeRotation(true);
    body->SetAngularVelocity(90.0f);
    RunFrames(10);
    // Unfrozen, 10 steps at 90 degrees per second would have turned it by 18 degrees.
    EXPECT_EQ(missile->transform()->rotation(), 0.0f);
}

TEST_F(Rigidbody2DTest, SettingsMadeWhileInactiveApplyWhenTheBodyComesIntoTheWorld) {
    engine::GameObject* walker = Box("walker", {0, 0});
    walker->SetActive(false);
    Rigidbody2D* body = Body(walker, RigidbodyType2D::Kinematic);
    body->SetVelocity({0, 1});
    // The velocity must read back even though the object is inactive and is not being simulated.
    EXPECT_EQ(body->velocity(), (Vector2{0, 1}));
    RunFrames(5);
    EXPECT_EQ(walker->transform()->position().y, 0.0f);
    walker->SetActive(true);
    RunFrames(5);
    // Only the 5 steps since activation count: 1 * 5 * 0.02 = 0.1. The 5 frames spent inactive are
    // not caught up.
    EXPECT_NEAR(walker->transform()->position().y, 0.1f, 1e-4f);
    walker->SetActive(false);
    EXPECT_EQ(body->velocity(), (Vector2{0, 1})) << "kept across deactivation";
}

// A crate at rest for a while has gone to sleep in Box2D; one just placed is awake.
class KinematicPushTest : public Rigidbody2DTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KinematicPushTest, AWalkerPushesTheDynamicBodyItMeetsAndKeepsItsOwnPace) {
    const bool crateAsleep = GetParam();
    engine::GameObject* crate = Box("crate", {0, 0});
    Body(crate, RigidbodyType2D::Dynamic);
    // Two seconds without any force let the crate fall asleep, so this case also needs the
    // walker's contact to wake it.
    if (crateAsleep) RunFrames(100);
    engine::GameObject* walker = Box("walker", {-3, 0});
    Body(walker, RigidbodyType2D::Kinematic)->SetVelocity({2, 0});
    RunFrames(100);  // two seconds: the walker's front reaches 1.5
    EXPECT_NEAR(walker->transform()->position().x, 1.0f, 1e-3f) << "nothing slows a kinematic body";
    // The walker's front at 1.5 plus half the crate's width puts the crate's centre at about 2.0;
    // the bound allows a slight overlap in the solver.
    EXPECT_GT(crate->transform()->position().x, 1.9f) << "the crate is pushed ahead of the walker";
    EXPECT_NEAR(walker->GetComponent<Rigidbody2D>()->velocity().x, 2.0f, 1e-6f);
}

// Bool() yields false and true, which the lambda turns into the readable test names Awake and
// Asleep.
INSTANTIATE_TEST_SUITE_P(Crates, KinematicPushTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& testInfo) {
                             return testInfo.param ? std::string("Asleep") : std::string("Awake");
                         });

TEST_F(Rigidbody2DTest, AFarWalkingBodyIsFoundWhereItIsAtEveryStepAndNowhereElse) {
    engine::GameObject* walker = Box("walker", {0, 0}, {0.5f, 0.5f});
    // A layer of its own lets the mask 1 << 3 select just this walker in the queries below.
    walker->SetLayer(3);
    Body(walker, RigidbodyType2D::Kinematic)->SetVelocity({-1.5f, 0.5f});
    const auto* collider = walker->GetComponent<engine::Collider2D>();
    for (int step = 1; step <= 200; ++step) {
        RunFrames(1);
        const Vector2 at = walker->transform()->position().xy();
        ASSERT_EQ(engine::Physics2D::OverlapPoint(at, 1 << 3), collider) << "step " << step;
        // The half width is 0.25, so this point lies 0.01 outside the left face and must find
        // nothing.
        ASSERT_EQ(engine::Physics2D::OverlapPoint(at + Vector2{-0.26f, 0}, 1 << 3), nullptr) << "step " << step;
        // Cast from 5 units to the left, so it must stop at the left face. A shape one step behind
        // would be off by 1.5 * 0.02 = 0.03, far more than the tolerance.
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(at + Vector2{-5, 0}, {1, 0}, 10.0f, 1 << 3);
        ASSERT_NEAR(hit.point().x, at.x - 0.25f, 1e-3f) << "step " << step;
    }
    EXPECT_NEAR(walker->transform()->position().x, -6.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, AChangedBodyTypeKeepsTheVelocity) {
    engine::GameObject* walker = Box("walker", {0, 0});
    Rigidbody2D* body = Body(walker, RigidbodyType2D::Kinematic);
    body->SetVelocity({1, 0});
    RunFrames(5);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    // Read before any step, so the type change itself must carry the velocity over.
    EXPECT_EQ(body->velocity(), (Vector2{1, 0}));
    RunFrames(5);
    // 5 kinematic steps and 5 dynamic ones at speed 1 give 0.1 + 0.1.
    EXPECT_NEAR(walker->transform()->position().x, 0.2f, 1e-4f) << "a dynamic body drifts on at that velocity";
    body->AddForce({2, 0}, ForceMode2D::Impulse);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // The impulse of 2 on mass 1 raises the velocity from 1 to 3, and the switch back must keep
    // that sum. The next 5 steps then add 3 * 0.1 to the 0.2 covered so far.
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);
    RunFrames(5);
    EXPECT_NEAR(walker->transform()->position().x, 0.5f, 1e-4f);
    body->SetBodyType(RigidbodyType2D::Static);
    EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
}

TEST_F(Rigidbody2DTest, StaticBodyIgnoresVelocity) {
    engine::GameObject* post = Box("post", {0, 0});
    Body(post, RigidbodyType2D::Static)->SetVelocity({5, 0});
    RunFrames(5);
    EXPECT_EQ(post->transform()->position().x, 0.0f);
}

TEST_F(Rigidbody2DTest, ColliderEnabledBeforeTheRigidbodyMovesWithItWithoutNewContacts) {
    engine::GameObject* area = Box("area", {0, 0}, {4, 4}, true);
    area->SetLayer(3);  // queries below look at the walker's layer only
    Listen(area);
    engine::GameObject* walker = Box("walker", {0, 0});
    RunFrames(1);
    // The contact starts while the walker has no rigidbody. Only the area listens, hence a single
    // entry.
    ASSERT_EQ(journal, (std::vector<std::string>{"area enter walker"}));
    journal.clear();

    Rigidbody2D* body = Body(walker, RigidbodyType2D::Kinematic);
    body->SetVelocity({1, 0});
    RunFrames(10);
    EXPECT_TRUE(journal.empty()) << "moving the collider onto the new body is not a new contact";
    // 10 steps moved the centre to 0.2, so the ray coming from the right meets the face at 0.7.
    // Mask 1 selects layer 0 and so skips the area around the walker.
    EXPECT_NEAR(engine::Physics2D::Raycast({5, 0}, {-1, 0}, 10.0f, 1).point().x, 0.7f, 1e-3f);

    body->SetEnabled(false);
    RunFrames(5);
    EXPECT_NEAR(walker->transform()->position().x, 0.2f, 1e-4f) << "without its body the collider is static";
    // 0.65 lies inside the right face at 0.7 but outside the 0.5 it had at the start, so the
    // collider must have stayed where the body left it.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.65f, 0}, 1), walker->GetComponent<engine::Collider2D>());
}

TEST_F(Rigidbody2DTest, SolidBodiesCollideUnlessTheirLayersAreIgnored) {
    Box("wall", {3, 0}, {1, 4});
    engine::GameObject* ball = Circle("ball", {0, 0}, 0.5f);
    Body(ball, RigidbodyType2D::Dynamic)->SetVelocity({5, 0});
    RunFrames(50);
    // The wall's near face at 2.5 less the radius of 0.5 holds the centre below 2.0; unhindered,
    // the ball would reach 5.
    EXPECT_LT(ball->transform()->position().x, 2.0f) << "stopped by the wall";

    RestartRuntime();
    // The second half starts from an empty world, so the runner, the wall and the ball are all
    // made anew; the old ball pointer must not be used after the restart.
    runner = engine::HeadlessRunner(engine::Time::kFixedDeltaTime);
    Box("wall", {3, 0}, {1, 4})->SetLayer(3);
    ball = Circle("ball", {0, 0}, 0.5f);
    Body(ball, RigidbodyType2D::Dynamic)->SetVelocity({5, 0});
    engine::Physics2D::IgnoreLayerCollision(0, 3);
    RunFrames(50);
    EXPECT_GT(ball->transform()->position().x, 4.0f) << "passes through an ignored layer";
}

TEST_F(Rigidbody2DTest, ChildBodyWritesBackItsWorldPosition) {
    engine::GameObject* pool = engine::GameObject::Create("pool");
    pool->transform()->SetPosition({10, 0});
    pool->transform()->SetLocalScale({2, 2, 1});
    engine::GameObject* walker = Box("walker", {0, 0});
    walker->transform()->SetParent(pool->transform());
    // Set in world space after parenting, so the walker starts exactly at the pool's origin with a
    // local position of 0.
    walker->transform()->SetPosition({10, 0});
    Body(walker, RigidbodyType2D::Kinematic)->SetVelocity({-1, 0});
    RunFrames(50);
    EXPECT_NEAR(walker->transform()->position().x, 9.0f, 1e-3f);
    // The world offset from the pool is 9 - 10 = -1, which the parent's scale of 2 turns into -0.5
    // in local space.
    EXPECT_NEAR(walker->transform()->localPosition().x, -0.5f, 1e-3f);
}

TEST_F(Rigidbody2DTest, NonFiniteVelocityAndForceAreRefused) {
    // Has to exist before the calls below, or their log messages would be missed.
    engine::LogCapture capture;
    Rigidbody2D* body = Body(Circle("ball", {0, 0}), RigidbodyType2D::Dynamic);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body->SetVelocity({nan, 0});
    body->AddForce({0, std::numeric_limits<float>::infinity()});
    // A continuous force shows in the velocity only after a step, so frames must run before the
    // check can prove that the infinite one was dropped.
    RunFrames(2);
    EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
    EXPECT_TRUE(capture.Contains("not a finite value"));
}

TEST_F(Rigidbody2DTest, BodyTypeNamesRoundTrip) {
    RigidbodyType2D type{};
    ASSERT_TRUE(engine::EnumFromName("Kinematic", type));
    EXPECT_EQ(type, RigidbodyType2D::Kinematic);
    EXPECT_EQ(engine::EnumName(RigidbodyType2D::Static), "Static");
}

}  // namespace
