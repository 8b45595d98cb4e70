/*
 * Checks how a camera maps points between world units, viewport fractions and screen pixels, and
 * how the main camera is chosen. The screen size is static and shared by all cameras, so the
 * fixture sets it before each test. Conversions derive from that size, the camera's position, its
 * orthographic size and its aspect. Viewport and screen points start at the bottom left, and their
 * z is the distance in front of the camera.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessTest.h"

namespace {

using engine::Vector3;

// Fixes the screen at 540 × 960, an aspect of 0.5625, on which the expected numbers in the tests
// rest.
class CameraTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Camera::SetScreenSize(540, 960);
    }

    // On a 540 × 960 screen a camera of size 5 shows 5.625 × 10 world units.
    engine::Camera* MakeCamera(Vector3 position = {2, 3, -10}, const char* tag = engine::Camera::kMainCameraTag) {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag(tag);
        object->transform()->SetPosition(position);
        return object->AddComponent<engine::Camera>();
    }
};

// The tolerance is the same for world units and pixels. `what` names the case, because a failure
// is reported at a line in this helper.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// One point written in three spaces, so every conversion can be checked in both directions.
struct PointCase {
    const char* what;
    Vector3 world;
    Vector3 viewport;
    Vector3 screen;
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    engine::Camera* camera = MakeCamera();
    ASSERT_NEAR(camera->aspect(), 0.5625f, 1e-6f);
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 96.0f);
    // The last case lies 5.625 units right of the centre, one full view width, so its viewport x
    // is 0.5 + 1 = 1.5 and its screen x 1.5 × 540 = 810: points outside are not clamped. Its z
    // equals the camera's, which makes the depth 0.
    const PointCase cases[] = {
        {"centre", {2, 3, 0}, {0.5f, 0.5f, 10}, {270, 480, 10}},
        {"bottom left corner", {2 - 2.8125f, -2, 0}, {0, 0, 10}, {0, 0, 10}},
        {"top right corner", {2 + 2.8125f, 8, 0}, {1, 1, 10}, {540, 960, 10}},
        {"outside the view", {2 + 5.625f, 13, -10}, {1.5f, 1.5f, 0}, {810, 1440, 0}},
    };
    for (const PointCase& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, std::string(c.what) + ": world to viewport");
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, std::string(c.what) + ": world to screen");
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world, std::string(c.what) + ": viewport to world");
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, std::string(c.what) + ": screen to world");
        ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport, std::string(c.what) + ": screen to viewport");
        ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen, std::string(c.what) + ": viewport to screen");
    }
}

TEST_F(CameraTest, FollowsItsTransformSizeAndScreen) {
    engine::Camera* camera = MakeCamera({0, 0, -10});
    camera->transform()->SetPosition({0, 4, -10});
    ExpectNear(camera->ScreenToWorldPoint({270, 480, 10}), {0, 4, 0}, "the camera moved up");

    // Size is half the visible height: the top edge is 4 + 2.5 = 6.5 and the right edge 2.5 ×
    // 0.5625 = 1.40625.
    camera->SetOrthographicSize(2.5f);
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 10}), {1.40625f, 6.5f, 0}, "half the size shows half the area");

    // The size is still 2.5 and the camera still at y 4, so the bottom right corner is at 2.5 and
    // 4 - 2.5 = 1.5.
    engine::Camera::SetScreenSize(1080, 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f) << "the aspect follows the screen";
    ExpectNear(camera->ScreenToWorldPoint({1080, 0, 10}), {2.5f, 1.5f, 0}, "a square screen");

    // An aspect set by hand overrides the screen's until ResetAspect.
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

// A refused value leaves the previous one in place and warns once per call, three times here.
TEST_F(CameraTest, RefusesSizesThatWouldBreakTheConversions) {
    engine::Camera* camera = MakeCamera();
    engine::LogCapture capture;
    camera->SetOrthographicSize(0.0f);
    camera->SetOrthographicSize(-3.0f);
    camera->SetAspect(0.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3);

    // Each screen dimension is raised to at least 1 instead of being refused.
    engine::Camera::SetScreenSize(0, -5);
    EXPECT_EQ(engine::Camera::screenWidth(), 1);
    EXPECT_EQ(engine::Camera::screenHeight(), 1);
    ExpectNear(camera->ScreenToViewportPoint({1, 1, 0}), {1, 1, 0}, "a degenerate screen divides by 1, not 0");
}

TEST_F(CameraTest, AFreshRuntimeStartsFromTheDefaultScreenSize) {
    // Differs from both the fixture's size and the default, so the check can't pass by leftover
    // values.
    engine::Camera::SetScreenSize(100, 200);
    RestartRuntime();
    EXPECT_EQ(engine::Camera::screenWidth(), 640);
    EXPECT_EQ(engine::Camera::screenHeight(), 480);
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::main(), nullptr) << "no camera at all";
    engine::Camera* untagged = MakeCamera({0, 0, -10}, "Untagged");
    EXPECT_EQ(engine::Camera::main(), nullptr) << "a camera without the tag is not the main one";

    engine::Camera* first = MakeCamera();
    engine::Camera* second = MakeCamera();
    EXPECT_EQ(engine::Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), second) << "a disabled camera is skipped";
    // Enabled again before the object is deactivated, so that only one reason to skip it applies
    // at a time.
    first->SetEnabled(true);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), second) << "an inactive camera is skipped";

    engine::Object::Destroy(second->gameObject());
    // Destruction takes effect at the end of the frame.
    RunFrames(1);
    EXPECT_EQ(engine::Camera::main(), nullptr) << "a destroyed camera is gone";
    // The untagged camera and the first one remain: the list includes cameras on inactive objects,
    // which main() skips.
    EXPECT_EQ(engine::Camera::allCameras().size(), 2u);
    (void)untagged;
}

}  // namespace
