/*
 * Draws small interface trees through the SDL back end into memory and judges the result by
 * reading pixels back. The tests build their elements, call DrawFrame once and only then sample
 * the surface, because the expected background is itself read from the drawn picture. Colours are
 * compared with a tolerance, and text is judged by counting near-white pixels rather than by glyph
 * shape.
 */
#include "engine/render/SdlDisplay.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutLoader.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/OffscreenDrawing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using engine::Color;

struct Rgb {
    int r, g, b;
};

// Interface trees drawn by the SDL back end on an offscreen 540 x 960 picture.
class UiDrawTest : public test::UiTestScene {
protected:
    // Sprites are loaded before a test body builds elements or reads a layout. BRASSWING_ASSETS
    // must be set in the environment, since the path is built straight from what getenv returns.
    void SetUp() override {
        UiTestScene::SetUp();
        engine::SpriteCatalog::Load(std::filesystem::path(std::getenv("BRASSWING_ASSETS")) / "sprites");
        std::string error;
        system = test::OpenOffscreenDrawing(error);
        ASSERT_NE(system, nullptr) << error;
    }
    // The render system goes first, while the scene still exists, so SetUp is undone in reverse
    // order.
    void TearDown() override {
        system.reset();
        UiTestScene::TearDown();
    }

    // The pixel at a screen point (y up, as the interface places things).
    Rgb At(int x, int y) const {
        SDL_Surface* surface = system->display().surface();
        // Surface rows run downward, so y = 0 reads row 959 and y = 959 reads row 0. Pitch is the
        // row length in bytes, and a pixel takes four of them. The caller keeps x within 0 to 539
        // and y within 0 to 959.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (959 - y) * surface->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }
    void ExpectColour(int x, int y, Rgb expected, const char* what) const {
        const Rgb actual = At(x, y);
        EXPECT_NEAR(actual.r, expected.r, 10) << what;
        EXPECT_NEAR(actual.g, expected.g, 10) << what;
        EXPECT_NEAR(actual.b, expected.b, 10) << what;
    }
    // What the screen shows where no element is: a corner nothing in these tests covers.
    Rgb Empty() const { return At(539, 959); }
    // The max edges are excluded, so a 400 x 100 area covers 40,000 pixels. All three channels
    // must exceed 200, which keeps a panel of (0, 0, 200) out of the count.
    int BrightPixels(engine::UiRect area) const {
        int count = 0;
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max().y); ++y)
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max().x); ++x)
                if (At(x, y).r > 200 && At(x, y).g > 200 && At(x, y).b > 200) ++count;
        return count;
    }
    engine::Image* Solid(const char* name, engine::RectTransform* parent, engine::UiRect rect, Color color) {
        engine::Image* image = Box(name, parent, rect);
        image->SetColor(color);
        return image;
    }

    std::unique_ptr<engine::SdlRenderSystem> system;
};

TEST_F(UiDrawTest, APanelWithATextIsDrawn) {
    engine::Image* panel = Solid("panel", Root(canvas), {{70, 380}, {400, 200}}, Color::FromBytes(0, 0, 200));
    // The rectangle is relative to the panel: (0, 100) lands at (70, 480) on screen, in the
    // panel's upper half.
    auto* title =
        Element("title", panel->rectTransform(), {{0, 100}, {400, 100}})->gameObject()->AddComponent<engine::Text>();
    title->SetText("HELLO");
    title->SetFontSize(60);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    system->DrawFrame();
    ExpectColour(90, 400, {0, 0, 200}, "panel below its text");
    ExpectColour(20, 20, Empty(), "nothing outside the panel");
    EXPECT_GT(BrightPixels({{70, 480}, {400, 100}}), 200) << "the title's glyphs are drawn in white";
    EXPECT_EQ(BrightPixels({{70, 380}, {400, 90}}), 0) << "nothing white below the title";
}

TEST_F(UiDrawTest, CanvasOrderAlphaAndClippingShowOnScreen) {
    engine::Canvas* top = MakeCanvas("top", 5);
    // Made before "under", so creation order alone would not put it on top; the sorting order, 5
    // against 0, has to.
    Solid("over", Root(top), {{0, 0}, {100, 100}}, Color::FromBytes(200, 0, 0));
    Solid("under", Root(canvas), {{0, 0}, {200, 100}}, Color::FromBytes(0, 200, 0));
    engine::Image* faded = Solid("faded", Root(canvas), {{300, 0}, {100, 100}}, Color::FromBytes(255, 255, 255));
    faded->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::Image* clip = Solid("clip", Root(canvas), {{0, 500}, {100, 100}}, Color::FromBytes(0, 0, 200));
    clip->rectTransform()->SetClipsChildren(true);
    // Spans x 50 to 250 and y 550 to 750 on screen, of which the parent leaves the square from
    // (50, 550) to (100, 600).
    Solid("spill", clip->rectTransform(), {{50, 50}, {200, 200}}, Color::FromBytes(200, 200, 0));
    system->DrawFrame();
    ExpectColour(50, 50, {200, 0, 0}, "the higher canvas is drawn over the lower one");
    ExpectColour(150, 50, {0, 200, 0}, "the lower canvas shows beside it");
    const Rgb empty = Empty();
    ExpectColour(350, 50, {(empty.r + 255) / 2, (empty.g + 255) / 2, (empty.b + 255) / 2},
                 "half alpha over the empty screen");
    ExpectColour(75, 575, {200, 200, 0}, "the child inside its clipping parent");
    ExpectColour(150, 650, Empty(), "the child is cut off outside its parent");
}

TEST_F(UiDrawTest, AFilledImageDrawsOnlyItsShare) {
    engine::Image* gauge = Solid("gauge", Root(canvas), {{100, 100}, {200, 40}}, Color::FromBytes(255, 255, 255));
    gauge->SetType(engine::Image::Type::Filled);
    // Half of the 200 width puts the edge at x = 200, between the points sampled at 150 and 250.
    gauge->SetFillAmount(0.5f);
    system->DrawFrame();
    ExpectColour(150, 120, {255, 255, 255}, "the filled half");
    ExpectColour(250, 120, Empty(), "the empty half");
}

TEST_F(UiDrawTest, TheExamplePanelLayoutDrawsItsFrameAndTexts) {
    engine::GameObject* root = engine::UiLayoutLoader::Load(
        std::filesystem::path(std::getenv("BRASSWING_ASSETS")) / "ui/example_panel.json", nullptr);
    // The path must lead to an existing element with a RectTransform, as both lookups are used
    // directly.
    const auto rectOf = [root](const char* path) {
        return root->transform()->Find(path)->gameObject()->GetComponent<engine::RectTransform>()->rect();
    };
    system->DrawFrame();
    const Rgb empty = Empty();
    const engine::UiRect panel = rectOf("Panel");
    const Rgb inside = At(static_cast<int>(panel.min.x) + 30, static_cast<int>(panel.center().y) - 60);
    EXPECT_GT(std::abs(inside.r - empty.r) + std::abs(inside.g - empty.g) + std::abs(inside.b - empty.b), 30)
        << "the panel's frame covers its rectangle";
    EXPECT_GT(BrightPixels(rectOf("Panel/Title")), 100) << "the title is written";
    EXPECT_GT(BrightPixels(rectOf("Panel/Close")), 50) << "the close button's label is written";
}

}  // namespace
