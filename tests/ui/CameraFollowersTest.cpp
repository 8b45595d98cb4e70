/*
 * Checks three components that place objects relative to a camera or a target: one that climbs
 * after a target, one that keeps a height offset to the main camera, and one that holds its place
 * while its parent moves. Each test sets positions, steps frames and compares world positions,
 * since the components do their work during frames.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessTest.h"
#include "ui/CameraFollow.h"
#include "ui/FollowCamOffset.h"
#include "ui/UnFollowCam.h"

namespace Corvane::Brasswing {
namespace {

using engine::GameObject;
using engine::Vector3;

class CameraFollowersTest : public test::HeadlessTest {
protected:
    // Keeps the target in the fixture so that a test can move it later. The offset and smoothing
    // set here are defaults that a test may change before running frames.
    CameraFollow* MakeFollower(Vector3 position, Vector3 targetPosition) {
        target = GameObject::Create("Target")->transform();
        target->SetPosition(targetPosition);
        auto* follow = GameObject::Create("Follower")->AddComponent<CameraFollow>();
        follow->transform()->SetPosition(position);
        follow->target = target;
        follow->offset = {0.5f, 1.0f, 0.0f};
        follow->smoothFactor = 5.0f;
        return follow;
    }

    engine::Transform* target = nullptr;
};

TEST_F(CameraFollowersTest, TheFollowerOnlyEverMovesUpToATargetAboveIt) {
    // The target stays below the follower even with the offset added: 1 + 1 is 2, under 4.
    CameraFollow* follow = MakeFollower({0.0f, 4.0f, -10.0f}, {0.0f, 1.0f, 0.0f});
    RunFrames(10);
    EXPECT_EQ(follow->transform()->position(), (Vector3{0.0f, 4.0f, -10.0f})) << "a target below is not followed";

    target->SetPosition({3.0f, 10.0f, 0.0f});
    RunFrames(1);
    const Vector3 moved = follow->transform()->position();
    EXPECT_GT(moved.y, 4.0f);
    // The goal is the target's height 10 plus the offset 1, so reaching 11 in one frame would be a
    // jump.
    EXPECT_LT(moved.y, 11.0f) << "smoothly, not in one jump";
    EXPECT_FLOAT_EQ(moved.z, CameraFollow::kCameraZ);
    RunSeconds(5.0);
    // Heading for the target's height plus the offset, it stops as soon as it has passed the
    // target itself: from there on the target counts as below it.
    const Vector3 settled = follow->transform()->position();
    EXPECT_GT(settled.y, 10.0f);
    EXPECT_LT(settled.y, 11.0f);
    EXPECT_GT(settled.x, 0.0f) << "heading for the offset's x, not the target's";
    // The target stands at x 3, yet x stays under the offset's 0.5, so the target's x plays no
    // part.
    EXPECT_LT(settled.x, 0.5f);
    RunSeconds(1.0);
    // Exact equality shows that the follower has truly stopped and is not still creeping towards
    // 11.
    EXPECT_EQ(follow->transform()->position(), settled);
}

TEST_F(CameraFollowersTest, TheFollowerNeverGoesBelowZero) {
    // The target is above the follower, so following is active, and the offset of -3 pulls x from
    // 0.2 towards a negative value that must end at 0.
    CameraFollow* follow = MakeFollower({0.2f, 0.0f, -10.0f}, {0.0f, 0.5f, 0.0f});
    follow->offset = {-3.0f, 0.0f, 0.0f};
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(follow->transform()->position().x, 0.0f) << "x is raised to 0";
    follow->target = nullptr;
    // The former target moves far above, which would pull the follower up if it were still
    // followed.
    target->SetPosition({0.0f, 50.0f, 0.0f});
    const Vector3 before = follow->transform()->position();
    RunFrames(5);
    EXPECT_EQ(follow->transform()->position(), before) << "without a target nothing moves";
}

TEST_F(CameraFollowersTest, FollowCamOffsetKeepsItsHeightToTheMainCamera) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.0f, 3.0f, -10.0f});
    auto* follower = GameObject::Create("Banner")->AddComponent<FollowCamOffset>();
    follower->offset = {0.0f, -2.0f, 1.0f};
    follower->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    RunFrames(1);
    // Height is the camera's 3 plus the offset's -2, giving 1; x keeps its own 4 and z becomes 1.
    EXPECT_EQ(follower->transform()->position(), (Vector3{4.0f, 1.0f, 1.0f}));
    camera->transform()->SetPosition({0.0f, 8.0f, -10.0f});
    RunFrames(1);
    // Height follows the camera to 8 - 2 = 6, while z is still 1, so the offset is not added again
    // in each frame.
    EXPECT_EQ(follower->transform()->position(), (Vector3{4.0f, 6.0f, 1.0f}));
}

TEST_F(CameraFollowersTest, UnFollowCamStaysWhereItStartedWhateverItsParentDoes) {
    GameObject* parent = GameObject::Create("Moving Camera");
    GameObject* child = GameObject::Create("Fixed Sign", parent->transform());
    child->transform()->SetPosition({2.0f, 3.0f, 0.0f});
    child->AddComponent<UnFollowCam>();
    // The parent moves before any frame has run, so the place to keep must be taken when the
    // component is added. Without it, the child would be carried 7 units up.
    parent->transform()->SetPosition({0.0f, 7.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(child->transform()->position(), (Vector3{2.0f, 3.0f, 0.0f}));
}

}  // namespace
}  // namespace Corvane::Brasswing
