/*
 * Drives sliders, toggles, scroll views and image fills, and compares the outcome with values
 * worked out by hand. Each test builds its controls in the shared UI scene, then calls setters or
 * plays pointer input through the scene's script. Input scripted for a coming frame takes effect
 * only once frames run, so the checks on values, rectangles and listener records come after that.
 * The image tests need no input: they ask the image which part it fills, or paint it onto a
 * recording canvas and inspect the sprites drawn.
 */
#include "engine/ui/Image.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Vector2;

// Adds a ready-made slider and a record of its change events to the shared scene; the other
// controls are built inside the tests that need them.
class ControlsTest : public test::UiTestScene {
protected:
    // A slider 200 wide from x = 100 to 300, range 0…10.
    engine::Slider* MakeSlider() {
        engine::Image* back = Box("slider", Root(canvas), {{100, 100}, {200, 20}});
        auto* slider = back->gameObject()->AddComponent<engine::Slider>();
        slider->SetRange(0.0f, 10.0f);
        // The fill has a zero size delta, so its rectangle is exactly the span between its
        // anchors. The slider can then show its value by moving an anchor alone, which is what the
        // test of the fill reads back.
        RectTransform* fill = Element("fill", back->rectTransform(), {{0, 0}, {0, 0}});
        fill->SetSizeDelta({0, 0});
        slider->SetFillRect(fill);
        slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
        return slider;
    }

    // The values the slider's listener received, in order. Comparing the whole list catches
    // missing events as well as surplus ones.
    std::vector<float> changes;
};

// One slider goes through all the cases in order, so each case starts from the value the case
// before left behind. The order matters for both the last case and the list of changes.
TEST_F(ControlsTest, SliderValuesAreClampedRoundedAndReported) {
    engine::Slider* slider = MakeSlider();
    struct Case {
        float set;
        bool whole;
        float expected;
    };
    // Below the range gives 0 and above it gives 10; 4.6 rounds to 5 with whole numbers on.
    // Not-a-number is refused, so the 5 from the case before stays.
    const Case cases[] = {{4.25f, false, 4.25f},
                          {-3.0f, false, 0.0f},
                          {12.0f, false, 10.0f},
                          {4.6f, true, 5.0f},
                          {std::numeric_limits<float>::quiet_NaN(), true, 5.0f}};
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << "set " << c.set;
    }
    // Five sets give four events, because the refused not-a-number leaves the value at 5 and
    // nothing is reported.
    EXPECT_EQ(changes, (std::vector<float>{4.25f, 0.0f, 10.0f, 5.0f})) << "only real changes are reported";
    // The value 5 in the range 0 to 10 is a share of 5 / 10 = 0.5, and that share becomes the
    // right anchor of the fill.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.5f) << "the fill reaches the value";
    slider->SetRange(10.0f, 2.0f);
    EXPECT_FLOAT_EQ(slider->minValue(), 2.0f) << "a range given upside down is turned round";
}

TEST_F(ControlsTest, SliderFollowsThePressAndTheDrag) {
    engine::Slider* slider = MakeSlider();
    // The press is at x = 150, which is 50 into a slider 200 wide: 50 / 200 = 0.25, and a quarter
    // of 10 is 2.5. There is no release yet, so this shows that the value already follows the
    // press itself.
    script->Press(NextFrame(), {150, 110});
    RunFrames(1);
    EXPECT_NEAR(slider->value(), 2.5f, 0.01f) << "a press a quarter along sets a quarter of the range";
    // The drag ends at x = 400, 100 past the slider's right end at 300, so the share has to be
    // clamped to 1.
    Drag({150, 110}, {400, 110}, 5);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "dragging past the end stops at the maximum";
    slider->SetInteractable(false);
    // A tap at x = 110 would set 10 / 200 of the range, or 0.5, if the slider still listened. That
    // is far enough from 10 for a wrong move to show.
    Tap({110, 110});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "a slider that is off does not move";
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsMark) {
    engine::Image* back = Box("toggle", Root(canvas), {{0, 0}, {50, 50}});
    auto* toggle = back->gameObject()->AddComponent<engine::Toggle>();
    engine::Image* mark = Box("mark", back->rectTransform(), {{0, 0}, {50, 50}});
    // The mark covers the same 50 x 50 area as the toggle and is its child, so it would lie on
    // top. Taking it out of hit testing lets the taps land on the toggle's own image.
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&values](bool on) { values.push_back(on); });
    EXPECT_FALSE(mark->enabled());
    Tap({25, 25});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    Tap({25, 25});
    // This switches the toggle on again without calling the listener, so the record below holds
    // the two taps and no third entry.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

// The position runs from 1 at the top of the list to 0 at its end. The test checks both the number
// reported and where the content really lies, so a clamp applied to only one of them would fail.
TEST_F(ControlsTest, NormalisedPositionStaysInsideItsBounds) {
    engine::ScrollRect* scroll = MakeList();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "a list starts at its top";
    struct Case {
        float set;
        float expected;
        float contentTop;
    };
    // The content's top is 300 (the view's top) plus the part scrolled past, 700 in all.
    const Case cases[] = {{0.0f, 0.0f, 1000.0f}, {0.5f, 0.5f, 650.0f}, {-2.0f, 0.0f, 1000.0f}, {7.0f, 1.0f, 300.0f}};
    // The content's top works out as 300 + (1 - position) * 700. For 0.5 that is 300 + 350 = 650;
    // -2 is clamped to 0 and gives 1000, and 7 is clamped to 1 and gives 300.
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.expected) << "set " << c.set;
        EXPECT_FLOAT_EQ(listContent->rect().max().y, c.contentTop) << "set " << c.set;
    }
}

// Follows one list through a short glide, a fling past its end and a glide that is cut off. The
// steps share the scroll position, so each later part begins where the list was left.
TEST_F(ControlsTest, ScrollDragGlidesOnAndSettlesInsideTheList) {
    engine::ScrollRect* scroll = MakeList();
    // The pointer goes up by 200, which carries the content up and brings later rows into view, so
    // the normalised position falls from 1.
    Drag({150, 50}, {150, 250}, 4);
    const float released = scroll->verticalNormalizedPosition();
    EXPECT_LT(released, 1.0f) << "dragging up scrolls down the list";
    EXPECT_GT(scroll->velocity().y, 0.0f) << "it still moves after release";
    RunFrames(120);
    EXPECT_EQ(scroll->velocity(), Vector2::zero()) << "inertia settles";
    EXPECT_LT(scroll->verticalNormalizedPosition(), released) << "it glided further";
    EXPECT_GE(scroll->verticalNormalizedPosition(), 0.0f);

    // Three drags of 240 ask for 720, more than the 700 that can be scrolled, and the list has
    // already moved from the first drag. The end must therefore be reached, and the position has
    // to be held at 0.
    Drag({150, 50}, {150, 290}, 2);
    Drag({150, 50}, {150, 290}, 2);
    Drag({150, 50}, {150, 290}, 2);
    RunFrames(120);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "flung past the end it stops at the end";
    EXPECT_FLOAT_EQ(listContent->rect().min.y, 0.0f) << "no gap below the last row";

    // Back to the top first, so the drag that follows starts from a known position.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Drag({150, 250}, {150, 100}, 2);
    scroll->StopMovement();
    // Read right after the stop. Any speed left over would move the list during the ten frames
    // that follow and show up as a difference.
    const float stopped = scroll->verticalNormalizedPosition();
    RunFrames(10);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), stopped) << "StopMovement ends the glide";
}

TEST_F(ControlsTest, ScrollViewClipsItsContentForHits) {
    int clicks = 0;
    MakeButton("beside", Root(canvas), {{0, 300}, {300, 100}}, &clicks);
    // The list comes later, so its rows would lie over the button if they were not clipped.
    engine::ScrollRect* scroll = MakeList();
    // At the end of the list the content's top is at 1000, so its rows stretch over the button at
    // y 300 to 400, although the view itself ends at 300.
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Guards the set-up: if no row reached over the button, the tap would hit it even without
    // clipping and the test would prove nothing.
    ASSERT_GT(listContent->rect().max().y, 400.0f) << "rows reach over the button";
    Tap({150, 350});
    EXPECT_EQ(clicks, 1) << "rows scrolled out of the view do not cover what lies there";
}

// Origin 0 fills from the left or the bottom, and origin 1 from the right or the top.
TEST_F(ControlsTest, ImageFillsShowTheRightShare) {
    engine::Image* image = Box("gauge", Root(canvas), {{0, 0}, {200, 100}});
    image->SetType(engine::Image::Type::Filled);
    const engine::UiRect rect{{0, 0}, {200, 100}};
    struct Case {
        engine::Image::FillMethod method;
        int origin;
        float amount;
        engine::UiRect expected;
    };
    using Method = engine::Image::FillMethod;
    // A quarter of the width is 0.25 * 200 = 50; from the right it starts at 200 - 50 = 150.
    // Amounts are clamped to 0 to 1, so 3 fills everything, and -1 leaves a rectangle of no width
    // that keeps its full height.
    const Case cases[] = {
        {Method::Horizontal, 0, 0.25f, {{0, 0}, {50, 100}}}, {Method::Horizontal, 1, 0.25f, {{150, 0}, {50, 100}}},
        {Method::Vertical, 0, 0.5f, {{0, 0}, {200, 50}}},    {Method::Vertical, 1, 0.5f, {{0, 50}, {200, 50}}},
        {Method::Horizontal, 0, 3.0f, {{0, 0}, {200, 100}}}, {Method::Horizontal, 0, -1.0f, {{0, 0}, {0, 100}}},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        EXPECT_EQ(image->FilledRect(rect), c.expected) << "amount " << c.amount << " origin " << c.origin;
    }
    image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f) << "not a number fills nothing";
}

// The points are shares of the rectangle, with (0.5, 0.5) as the centre that the sweep turns
// about. The test points lie on the diagonals, well away from the edges of each quarter.
TEST_F(ControlsTest, RadialFillSweepsClockwiseFromItsOrigin) {
    engine::Image* image = Box("cooldown", Root(canvas), {{0, 0}, {100, 100}});
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Radial360);
    image->SetFillOrigin(2);  // top
    // A quarter of the circle is 90 degrees. Clockwise from the top, (0.9, 0.9) lies at 45 degrees
    // and is covered, (0.9, 0.1) at 135 and (0.1, 0.9) at 315, and these are not.
    image->SetFillAmount(0.25f);
    EXPECT_TRUE(image->RadialCovers({0.9f, 0.9f})) << "the first quarter clockwise from the top is the upper right";
    EXPECT_FALSE(image->RadialCovers({0.1f, 0.9f})) << "the upper left comes last";
    EXPECT_FALSE(image->RadialCovers({0.9f, 0.1f}));
    image->SetFillClockwise(false);
    EXPECT_TRUE(image->RadialCovers({0.1f, 0.9f})) << "counter-clockwise the upper left comes first";
    image->SetFillAmount(1.0f);
    EXPECT_TRUE(image->RadialCovers({0.1f, 0.1f}));
}

TEST_F(ControlsTest, SlicedImagesKeepTheirCornersAndAspectImagesTheirShape) {
    // The image names its sprite by a key, so the catalog has to be loaded before anything is
    // painted.
    engine::SpriteCatalog::Load(std::filesystem::path(std::getenv("BRASSWING_ASSETS")) / "sprites");
    engine::Image* image = Box("frame", Root(canvas), {{0, 0}, {300, 100}});
    image->SetSprite("dialog_frame");
    image->SetType(engine::Image::Type::Sliced);
    image->SetSliceBorder(20.0f, 0.25f);
    test::RecordingCanvas drawn(540, 960);
    image->Paint(drawn, {{0, 0}, {300, 100}}, 1.0f, 1.0f);
    // A sliced image is drawn as a 3 x 3 grid. The count is asserted first because the checks
    // below index into the list: 0 is the lower-left piece, 4 the middle and 8 the upper-right.
    ASSERT_EQ(drawn.sprites.size(), 9u);
    EXPECT_EQ(drawn.sprites[0].size, Vector2(20, 20)) << "the lower-left corner keeps its size";
    // With corners of 20 the middle is 300 - 2 * 20 = 260 wide and 100 - 2 * 20 = 60 high; the
    // last corner starts at (300 - 20, 100 - 20) = (280, 80).
    EXPECT_EQ(drawn.sprites[4].size, Vector2(260, 60)) << "the middle stretches";
    EXPECT_EQ(drawn.sprites[8].min, Vector2(280, 80)) << "the upper-right corner sits in the corner";

    image->SetType(engine::Image::Type::Simple);
    image->SetPreserveAspect(true);
    // The recording canvas keeps adding to its list, so the nine pieces are dropped before the
    // single sprite is counted.
    drawn.sprites.clear();
    image->Paint(drawn, {{0, 0}, {300, 100}}, 1.0f, 1.0f);
    ASSERT_EQ(drawn.sprites.size(), 1u);
    const Vector2 native = engine::SpriteCatalog::Get("dialog_frame")->size();
    const Vector2 size = drawn.sprites[0].size;
    // The expected shape comes from the sprite's own size, so the check holds whatever picture the
    // catalog supplies.
    EXPECT_NEAR(size.x / size.y, native.x / native.y, 0.01f) << "the sprite keeps its shape";
    EXPECT_TRUE(size.x <= 300.01f && size.y <= 100.01f) << "and fits inside the rectangle";
    EXPECT_NEAR(drawn.sprites[0].min.x + size.x * 0.5f, 150.0f, 0.01f) << "centred";
}

}  // namespace
