/*
 * Checks how an element's rectangle is worked out from its anchors, pivot, position and size,
 * first as a plain calculation and then in a live canvas. The live tests change one property, or
 * move an element, its canvas or the safe area, and read the rectangle again. Reading a rectangle
 * brings the layout up to date if something has changed since the last pass, and the pass counter
 * shows that nothing is redone otherwise. One test views a world-space canvas through a camera,
 * where rectangles still come out in screen pixels.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using engine::RectTransform;
using engine::UiRect;
using engine::Vector2;

// Compares all four numbers with a small tolerance, since the placement is worked out in floating
// point.
void ExpectRect(const UiRect& actual, UiRect expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
    EXPECT_NEAR(actual.size.x, expected.size.x, 0.01f) << what;
    EXPECT_NEAR(actual.size.y, expected.size.y, 0.01f) << what;
}

// Calls the placement function with bare numbers, so a failure here points to the arithmetic and
// not to the canvas or the layout pass.
TEST(RectTransformPlace, AnchorsPivotPositionAndSizeLandWhereWorkedOutByHand) {
    const UiRect parent{{100.0f, 200.0f}, {400.0f, 300.0f}};
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        float scale;
        UiRect expected;
    };
    // The size is the span between the anchors plus the size delta. The pivot point lies in that
    // span at the pivot's share, moved by the position; the lower-left corner is pivot times size
    // back from it. For the first case the parent's centre is (300, 350), less half of 100 x 50,
    // which gives (250, 325). For the inset case the width is 400 - 40 = 360. The scale multiplies
    // position and size but not the parent: 100 + 2 * 10 = 120.
    const Case cases[] = {
        {"centred point anchor, centred pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         1,
         {{250, 325}, {100, 50}}},
        {"lower-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 1, {{110, 220}, {100, 50}}},
        {"top-right anchor, top-right pivot, moved in",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         1,
         {{390, 430}, {100, 50}}},
        {"full stretch with zero size delta",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         1,
         {{100, 200}, {400, 300}}},
        {"stretch inset by 20 on every side",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         1,
         {{120, 220}, {360, 260}}},
        {"top strip 60 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, 1, {{100, 440}, {400, 60}}},
        {"pivot at the right edge, centre anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 0.5f},
         {0, 0},
         {100, 50},
         1,
         {{200, 325}, {100, 50}}},
        {"canvas scale 2 doubles size and offset",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         2,
         {{120, 240}, {200, 100}}},
    };
    for (const Case& c : cases) {
        ExpectRect(RectTransform::Place(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size, c.scale),
                   c.expected, c.what);
    }
}

class RectLayoutTest : public test::UiTestScene {};

TEST_F(RectLayoutTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* panel = Element("panel", Root(canvas), {{100, 100}, {200, 100}});
    // The panel spans (100, 100) to (300, 200). Moving the lower-left corner to x = 50 must widen
    // it to 250 instead of shifting it, so size and position have to change together.
    panel->SetOffsetMin({50, 100});
    ExpectRect(panel->rect(), {{50, 100}, {250, 100}}, "lower-left corner moved, upper-right stayed");
    // The upper-right corner goes to (400, 300), and the size becomes 400 - 50 = 350 by 300 - 100
    // = 200.
    panel->SetOffsetMax({400, 300});
    ExpectRect(panel->rect(), {{50, 100}, {350, 200}}, "upper-right corner moved, lower-left stayed");
    EXPECT_EQ(panel->offsetMin(), Vector2(50, 100));
    EXPECT_EQ(panel->offsetMax(), Vector2(400, 300));
}

TEST_F(RectLayoutTest, NestedElementsArePlacedInsideTheirParents) {
    RectTransform* panel = Element("panel", Root(canvas), {{100, 200}, {300, 400}});
    RectTransform* header = Element("header", panel, {{0, 0}, {0, 0}});
    // The header is stretched across the panel's top edge and hangs from it. Its width is 300 - 20
    // = 280; its top is 600 - 10 = 590, so with a height of 50 its bottom is at 540.
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({-20, 50});
    header->SetAnchoredPosition({0, -10});
    RectTransform* icon = Element("icon", header, {{5, 5}, {40, 40}});
    ExpectRect(header->rect(), {{110, 540}, {280, 50}}, "header across the top of the panel, inset 10");
    ExpectRect(icon->rect(), {{115, 545}, {40, 40}}, "icon inside the header");

    // The panel moves by (-100, -200), and the icon two levels below moves by the same amount:
    // (115, 545) becomes (15, 345).
    panel->SetAnchoredPosition({0, 0});
    ExpectRect(icon->rect(), {{15, 345}, {40, 40}}, "children follow their moved parent");
}

TEST_F(RectLayoutTest, SafeAreaElementsKeepClearOfTheNotch) {
    // The safe area ends at 40 + 860 = 900, which leaves 60 of the 960 high screen free at the
    // top.
    canvas->SetSafeArea({{0, 40}, {540, 860}});
    RectTransform* bar = Element("bar", Root(canvas), {{0, 0}, {0, 0}});
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 100});
    ExpectRect(bar->rect(), {{0, 860}, {540, 100}}, "without the flag the bar sits at the screen top");
    // The flag changes the area the anchors refer to: the bar's top goes from 960 to 900 and its
    // bottom from 860 to 800.
    bar->SetFitsSafeArea(true);
    ExpectRect(bar->rect(), {{0, 800}, {540, 100}}, "inside the safe area it sits under the notch");
    canvas->ClearSafeArea();
    ExpectRect(bar->rect(), {{0, 860}, {540, 100}}, "the whole screen is safe once cleared");
}

TEST_F(RectLayoutTest, LayoutRunsOnlyWhenSomethingChanged) {
    RectTransform* panel = Element("panel", Root(canvas), {{10, 10}, {100, 100}});
    // Brings the layout up to date before the counter is read; a pass still owed from creating the
    // panel would otherwise be counted below.
    panel->rect();
    const long passes = engine::UiSystem::layoutPasses();
    RunFrames(5);
    for (int read = 0; read < 10; ++read) panel->rect();
    EXPECT_EQ(engine::UiSystem::layoutPasses(), passes) << "nothing changed, so no pass ran";

    // Each setter only marks the layout as out of date, so both changes are settled by the same
    // pass. The two further frames find nothing to do.
    panel->SetSizeDelta({120, 100});
    panel->SetAnchoredPosition({20, 10});
    RunFrames(3);
    EXPECT_EQ(engine::UiSystem::layoutPasses(), passes + 1) << "two changes in one frame cost one pass";

    // The size equals the one already set, so the setter must not mark anything as changed.
    panel->SetSizeDelta({120, 100});
    RunFrames(1);
    EXPECT_EQ(engine::UiSystem::layoutPasses(), passes + 1) << "setting the same size changes nothing";

    panel->gameObject()->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(engine::UiSystem::layoutPasses(), passes + 2) << "hiding an element lays the rest out again";
}

TEST_F(RectLayoutTest, ElementsMovedThroughTheirTransformAreLaidOutAgain) {
    RectTransform* left = Element("left", Root(canvas), {{0, 0}, {200, 200}});
    RectTransform* right = Element("right", Root(canvas), {{300, 0}, {200, 200}});
    RectTransform* badge = Element("badge", left, {{10, 10}, {20, 20}});
    EXPECT_EQ(badge->rect().min, Vector2(10, 10));
    // False keeps the badge's local placement instead of its place on screen, so it sits at 300 +
    // 10 = 310 in its new parent. The change goes through the transform and not through a setter
    // of the rectangle, and a frame is run before reading it.
    badge->transform()->SetParent(right->transform(), false);
    RunFrames(1);
    EXPECT_EQ(badge->rect().min, Vector2(310, 10)) << "the layout noticed the new parent";
}

TEST_F(RectLayoutTest, WorldSpaceCanvasFollowsItsCameraAndObject) {
    engine::GameObject* cameraObject = engine::GameObject::Create("camera");
    // The canvas is never handed a camera, so the tag is what marks this one as the main camera to
    // look through.
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 960 pixels / (2 * 4.8) units = 100 pixels
    // per unit.
    camera->SetOrthographicSize(4.8f);  // 100 pixels per unit, the origin at (270, 480)

    engine::Canvas* world = MakeCanvas("world", 0);
    world->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    world->rectTransform()->SetSizeDelta({200, 100});
    // One canvas unit is 0.01 world units, and at 100 pixels per unit that makes one pixel.
    world->transform()->SetLocalScale({0.01f, 0.01f, 1.0f});
    world->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    RectTransform* label = Element("label", world->rectTransform(), {{10, 10}, {50, 20}});

    // The canvas centre at world (1, 0) falls on pixel (370, 480); half of 200 x 100 back from
    // there is (270, 430).
    ExpectRect(world->rectTransform()->rect(), {{270, 430}, {200, 100}}, "one canvas unit is one pixel here");
    ExpectRect(label->rect(), {{280, 440}, {50, 20}}, "children are placed in canvas units");
    // One more unit right and up is 100 pixels each way, so the label goes from (280, 440) to
    // (380, 540).
    world->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    ExpectRect(label->rect(), {{380, 540}, {50, 20}}, "moving the canvas object moves its elements");
}

}  // namespace
