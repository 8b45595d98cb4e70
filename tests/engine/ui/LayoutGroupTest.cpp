/*
 * Checks where vertical, horizontal and grid groups put their children, and how a size fitter
 * resizes an element to suit its rows or its text. Each test sets up a group or fitter on one
 * element, then reads rectangles in canvas coordinates, where y grows upwards. No frames are run:
 * asking for a rectangle right after a change must already give the new layout. Several tests
 * change a setting halfway through and read again, which shows that the group reacts to later
 * changes too.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::RectTransform;
using engine::UiRect;
using engine::Vector2;

class LayoutGroupTest : public test::UiTestScene {
protected:
    // A 300 x 400 panel with its lower-left corner at (100, 100), holding children of the
    // given sizes.
    std::vector<RectTransform*> Children(RectTransform* panel, const std::vector<Vector2>& sizes) {
        // The children start at (999, 999), far outside the panel, so a child the group failed to
        // place cannot pass by chance.
        std::vector<RectTransform*> made;
        for (std::size_t index = 0; index < sizes.size(); ++index)
            made.push_back(Element("child" + std::to_string(index), panel, {{999, 999}, sizes[index]}));
        return made;
    }
    RectTransform* Panel() { return Element("panel", Root(canvas), {{100, 100}, {300, 400}}); }

    // Compares only the lower-left corner, with a small tolerance for rounding. The note tells
    // which child was wrong.
    static void ExpectMin(const RectTransform* element, Vector2 expected, const char* what) {
        const UiRect rect = element->rect();
        EXPECT_NEAR(rect.min.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(rect.min.y, expected.y, 0.01f) << what;
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopInsideThePadding) {
    RectTransform* panel = Panel();
    auto* column = panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The padding is given as left, right, top, bottom.
    column->SetPadding({10, 10, 20, 0});
    column->SetSpacing(5);
    const auto children = Children(panel, {{100, 50}, {80, 30}, {60, 40}});
    // Top inside the padding: 500 - 20 = 480.
    ExpectMin(children[0], {110, 430}, "first row under the top padding");
    // Each row's bottom is the one above minus the gap and its own height: 480 - 50 = 430, then
    // 430 - 5 - 30 = 395, then 395 - 5 - 40 = 350.
    ExpectMin(children[1], {110, 395}, "second row 5 below the first");
    ExpectMin(children[2], {110, 350}, "third row");

    column->SetChildControlWidth(true);
    // The panel is 300 wide with 10 of padding on either side, so the second row grows from 80 to
    // 280.
    EXPECT_FLOAT_EQ(children[1]->rect().size.x, 280.0f) << "controlled rows fill the width inside the padding";

    children[1]->gameObject()->SetActive(false);
    // With the second row gone the third follows the first directly: 430 - 5 - 40 = 385.
    ExpectMin(children[2], {110, 385}, "an inactive child leaves no gap");
}

TEST_F(LayoutGroupTest, HorizontalGroupRowsLeftToRightAlignedAsAsked) {
    RectTransform* panel = Panel();
    auto* row = panel->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    const auto children = Children(panel, {{50, 40}, {70, 20}});
    // Block 130 wide, 40 high, centred: x from 100 + 85 = 185, y centre 300.
    ExpectMin(children[0], {185, 280}, "first centred");
    // The second child starts at 185 + 50 + 10 = 245. Being 20 high, it is centred on its own
    // about y = 300 and starts at 290, while the first, 40 high, starts at 280.
    ExpectMin(children[1], {245, 290}, "second 10 to the right, centred across the row");

    row->SetChildAlignment(engine::TextAnchor::LowerRight);
    // The right edge is at 400, and 400 - 130 = 270; the bottom is the panel's own at 100.
    ExpectMin(children[0], {270, 100}, "right-aligned block ends at the right edge");
}

// The children are made 1 x 1, so a size of 90 x 50 can only come from the grid.
TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
    RectTransform* panel = Panel();
    auto* grid = panel->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({90, 50});
    grid->SetSpacing({10, 10});
    const auto children = Children(panel, std::vector<Vector2>(5, {1, 1}));
    // Three cells need 3 * 90 + 2 * 10 = 290; a fourth would need 390.
    EXPECT_EQ(grid->Columns(300, 1.0f), 3) << "three 90-wide cells with 10 between fit in 300";
    ExpectMin(children[0], {100, 450}, "first cell at the top left");
    ExpectMin(children[2], {300, 450}, "third cell ends the first row");
    // The first row's bottom is 500 - 50 = 450, and the next lies one cell and one gap lower: 450
    // - 50 - 10 = 390.
    ExpectMin(children[3], {100, 390}, "fourth cell starts the second row");
    EXPECT_EQ(children[4]->rect().size, Vector2(90, 50)) << "every child takes the cell size";

    // A fixed count replaces the number that would fit, so the third child moves from the end of
    // the first row to the start of the second.
    grid->SetConstraintCount(2);
    ExpectMin(children[2], {100, 390}, "two fixed columns put the third cell on the second row");
}

TEST_F(LayoutGroupTest, FitterGrowsAListWithItsRowsAboutItsPivot) {
    RectTransform* content = Element("content", Root(canvas), {{0, 0}, {300, 10}});
    content->SetAnchors({0, 1}, {0, 1});
    // Anchor and pivot are both at the top left, so the element grows downwards from the screen's
    // top edge at 960.
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetPadding({0, 0, 5, 5});
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    Children(content, std::vector<Vector2>(20, {300, 40}));
    // 20 rows of 40, 19 gaps of 10, padding 5 + 5.
    EXPECT_FLOAT_EQ(content->rect().size.y, 20 * 40 + 19 * 10 + 10);
    EXPECT_FLOAT_EQ(content->rect().max().y, 960.0f) << "the top stays at the pivot";
    // Only the vertical fit was asked for, so the width keeps the 300 it was given.
    EXPECT_FLOAT_EQ(content->rect().size.x, 300.0f) << "the width is not fitted";
}

TEST_F(LayoutGroupTest, FitterSizesALabelToItsText) {
    RectTransform* label = Element("label", Root(canvas), {{0, 0}, {10, 10}});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    // Without wrapping, the text's width depends on its characters alone and not on the label's
    // starting width of 10.
    text->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    auto* fitter = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    text->SetText("12345");
    const Vector2 five = label->rect().size;
    // The fitter has to follow a change of text by itself; nothing here asks it to lay out again.
    text->SetText("1234567890");
    const Vector2 ten = label->rect().size;
    EXPECT_FLOAT_EQ(five.y, 20.0f) << "one line of 20";
    EXPECT_NEAR(ten.x, 2.0f * five.x, 0.5f) << "twice the characters, twice the width";
    text->SetText("one\ntwo");
    EXPECT_FLOAT_EQ(label->rect().size.y, 40.0f) << "two lines";
}

}  // namespace
