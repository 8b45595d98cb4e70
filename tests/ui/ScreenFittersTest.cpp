/*
 * Checks two components that scale an object to the camera's view, one from a sprite's size and
 * one from the object's authored scale. Both can do their work when the object becomes active, so
 * each case builds the object inactive, sets its fields and scale, activates it and reads the
 * result. The camera has known numbers, while the device, which bears on whether the second fitter
 * acts, is chosen by the test.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessTest.h"
#include "ui/ResolutionFitter.h"
#include "ui/ScreenFitter.h"

#include <optional>

namespace Corvane::Brasswing {
namespace {

using engine::GameObject;
using engine::Vector3;

class ScreenFittersTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Orthographic size is half the height of the view, so the 5 set below gives 10 units; the
        // width is 10 × 540 / 960 = 5.625 units.
        engine::Camera::SetScreenSize(540, 960);
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        // Off the origin, so that centring on the camera can be told from leaving the object where
        // it was.
        camera->transform()->SetPosition({1.0f, 2.0f, -10.0f});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(5.0f);
    }

    void UseDevice(int width, int height, float dpi) {
        engine::DeviceFacts device;
        device.screenWidth = width;
        device.screenHeight = height;
        device.dpi = dpi;
        // Replaces the services of the case before, destroying them, so the new ones have to be
        // made current in turn. They are kept in the fixture because they must outlive this call.
        services.emplace(device);
        services->MakeCurrent();
    }

    // A fitter is authored before its object wakes up.
    template <typename Fitter>
    static Fitter* MakeInactive(const char* name, GameObject*& object) {
        object = GameObject::Create(name);
        // Has to come before AddComponent: on an active object the fitter would wake at once, with
        // its fields and the scale not yet set.
        object->SetActive(false);
        return object->AddComponent<Fitter>();
    }

    std::optional<engine::PlatformServices> services;
};

TEST_F(ScreenFittersTest, AnOverriddenScreenFitterFitsOnlyWhenAsked) {
    for (const bool isOverride : {false, true}) {
        GameObject* object = nullptr;
        auto* fitter = MakeInactive<ScreenFitter>("Background", object);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create("bg", {2.0f, 4.0f}));
        // A scale of 7 matches no fitted value here, so an object left alone is easy to tell.
        object->transform()->SetLocalScale({7.0f, 7.0f, 1.0f});
        fitter->sp = sprite;
        fitter->fitY = true;
        fitter->isOverride = isOverride;
        object->SetActive(true);
        // The sprite is 4 units high and the view 10, so the fitted scale is 10 / 4 = 2.5; with
        // isOverride set, activation leaves the 7 in place.
        const float expectedY = isOverride ? 7.0f : 10.0f / 4.0f;
        EXPECT_FLOAT_EQ(object->transform()->localScale().y, expectedY) << "at creation, override " << isOverride;
        fitter->Fit();
        EXPECT_FLOAT_EQ(object->transform()->localScale().y, 2.5f) << "Fit() fits either way";
    }
}

TEST_F(ScreenFittersTest, OnAPhoneTheResolutionFitterCoversTheViewKeepingItsAspect) {
    UseDevice(1080, 1920, 440.0f);
    struct Case {
        const char* what;
        Vector3 authored;
        Vector3 fitted;
    };
    // The view is 5.625 × 10 world units: 562.5 × 1000 hundredths.
    const Case cases[] = {
        {"a picture wider than the view fits its width", {2.0f, 1.0f, 1.0f}, {562.5f, 281.25f, 1.0f}},
        {"a picture narrower than the view fits its height", {0.25f, 1.0f, 1.0f}, {250.0f, 1000.0f, 1.0f}},
    };
    // The authored ratio of x to y is kept. At 2 to 1 a width of 562.5 gives a height of 562.5 / 2
    // = 281.25; at 0.25 to 1 a height of 1000 gives a width of 250.
    for (const Case& c : cases) {
        GameObject* object = nullptr;
        MakeInactive<ResolutionFitter>("Backdrop", object);
        object->transform()->SetLocalScale(c.authored);
        object->SetActive(true);
        const Vector3 scale = object->transform()->localScale();
        EXPECT_FLOAT_EQ(scale.x, c.fitted.x) << c.what;
        EXPECT_FLOAT_EQ(scale.y, c.fitted.y) << c.what;
        EXPECT_FLOAT_EQ(scale.z, c.fitted.z) << c.what;
        // Only x and y follow the camera; z ends at 0, not at the camera's -10.
        EXPECT_EQ(object->transform()->position(), (Vector3{1.0f, 2.0f, 0.0f})) << "centred on the camera";
    }
}

TEST_F(ScreenFittersTest, OnATabletOrWithAFlatScaleTheResolutionFitterLeavesTheObjectAlone) {
    struct Case {
        const char* what;
        int width, height;
        float dpi;
        Vector3 authored;
    };
    // The second case uses the same phone as the test above, so its y of 0 is what has to stop the
    // fitter: there is no x / y ratio to keep.
    const Case cases[] = {
        {"a tablet keeps its layout", 1536, 2048, 264.0f, {2.0f, 1.0f, 1.0f}},
        {"a flat scale has no aspect", 1080, 1920, 440.0f, {2.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        // Must come before SetActive, since the result is read straight after the object wakes.
        UseDevice(c.width, c.height, c.dpi);
        GameObject* object = nullptr;
        MakeInactive<ResolutionFitter>("Backdrop", object);
        object->transform()->SetLocalScale(c.authored);
        object->SetActive(true);
        EXPECT_EQ(object->transform()->localScale(), c.authored) << c.what;
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
