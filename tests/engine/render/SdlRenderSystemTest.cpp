/*
 * Draws small scenes with the SDL render system on an offscreen surface and checks the resulting
 * pixels. The fixture supplies flat-coloured sprite recipes and a camera at 100 pixels per unit,
 * so each expected pixel can be worked out by hand. A test places objects, calls DrawFrame and
 * samples the surface, which holds the picture until the next draw. The cache tests also call
 * EndOfFrame, because text pictures, fonts and resized sprite copies age by frames and are dropped
 * after going unused. The rest covers overlay drawing and PNG output.
 */
#include "engine/render/SdlRenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRecipeLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using engine::Color;
using engine::GameObject;

struct Rgb {
    int r, g, b;
};

// Flat test pictures: a 100-pixel square of one colour per name, and one split in two.
constexpr const char* kRecipes = R"({"sprites": [
  {"name": "white", "size": [100, 100], "shapes": [{"shape": "rect", "center": [50, 50], "size": [100, 100], "fill": "#ffffff"}]},
  {"name": "red", "size": [100, 100], "shapes": [{"shape": "rect", "center": [50, 50], "size": [100, 100], "fill": "#ff0000"}]},
  {"name": "green", "size": [100, 100], "shapes": [{"shape": "rect", "center": [50, 50], "size": [100, 100], "fill": "#00ff00"}]},
  {"name": "split", "size": [100, 100], "shapes": [
    {"shape": "rect", "center": [25, 50], "size": [50, 100], "fill": "#ff0000"},
    {"shape": "rect", "center": [75, 50], "size": [50, 100], "fill": "#0000ff"}]}
]})";

constexpr Color kBackground = Color::FromBytes(0, 0, 0);

class SdlRenderSystemTest : public test::HeadlessTest {
protected:
    // The order matters: the driver variables are set before SDL opens, and the recipes are
    // resolved before the render system is given them. If the display can't be opened, the
    // assertion leaves this method early and system stays null.
    void SetUp() override {
        HeadlessTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        recipes.AddDocument("test.json", kRecipes);
        recipes.Resolve();
        engine::SdlDisplay::Options options;
        options.mode = engine::SdlDisplay::Mode::Offscreen;
        options.logicalWidth = 540;
        options.logicalHeight = 960;
        std::string error;
        auto display = engine::SdlDisplay::Open(options, error);
        ASSERT_NE(display, nullptr) << error;
        system = std::make_unique<engine::SdlRenderSystem>(std::move(display), recipes);

        GameObject* cameraObject = GameObject::Create("camera");
        // The tag marks this camera as the main one, the camera the frame is drawn through.
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        // 960 pixels show 9.6 units: 100 pixels per unit, the world origin at (270, 480).
        camera->SetOrthographicSize(4.8f);
        camera->SetBackgroundColor(kBackground);
    }
    void TearDown() override {
        // The render system and its display are released before the runtime and its objects are
        // torn down.
        system.reset();
        HeadlessTest::TearDown();
    }

    // Places a sprite one world unit wide and high, which is 100 pixels on the screen. The pivot
    // is a fraction of the picture counted from its bottom left, so the default puts the picture's
    // centre on the position.
    engine::SpriteRenderer* Add(const char* sprite, engine::Vector3 position, engine::Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* object = GameObject::Create(sprite);
        object->transform()->SetPosition(position);
        return object->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(sprite, {1.0f, 1.0f}, pivot));
    }

    // Pixel of the last frame; x right, y down from the top-left, as in an image file.
    Rgb At(int x, int y) const {
        // Reads the surface directly and expects four bytes per pixel with red first. The values
        // are copied out, so a result stays valid after later frames, but the surface has to be
        // sampled before the next draw overwrites it.
        SDL_Surface* surface = system->display().surface();
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }

    // A difference of up to 8 per channel is accepted, for the rounding that scaling and blending
    // bring. The coordinates in the message tell several samples of one test apart.
    void ExpectColour(int x, int y, Rgb expected, const char* what) const {
        const Rgb actual = At(x, y);
        EXPECT_NEAR(actual.r, expected.r, 8) << what << " at " << x << "," << y;
        EXPECT_NEAR(actual.g, expected.g, 8) << what << " at " << x << "," << y;
        EXPECT_NEAR(actual.b, expected.b, 8) << what << " at " << x << "," << y;
    }

    // Declared before the render system, which is built from it, so the library is destroyed after
    // its user.
    engine::SpriteRecipeLibrary recipes;
    std::unique_ptr<engine::SdlRenderSystem> system;
    test::TempFolder temp;
};

TEST_F(SdlRenderSystemTest, SpritesLandWhereTheCameraSeesThem) {
    // The centre lands at x 270 + 100 = 370 and y 480 − 200 = 280, so the square spans columns 320
    // to 420 and rows 230 to 330. Row 225 is just five pixels above it.
    Add("red", {1.0f, 2.0f, 0.0f});
    system->DrawFrame();
    ExpectColour(370, 280, {255, 0, 0}, "centre of a unit square at (1, 2)");
    ExpectColour(370, 225, {0, 0, 0}, "above its top edge");
    ExpectColour(270, 480, {0, 0, 0}, "the origin is empty");
}

TEST_F(SdlRenderSystemTest, ThePivotSitsOnThePosition) {
    // With the pivot in the bottom left corner, the square covers columns 270 to 370 and rows 380
    // to 480.
    Add("red", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f});
    system->DrawFrame();
    ExpectColour(300, 450, {255, 0, 0}, "a bottom-left pivot grows up and right");
    ExpectColour(240, 510, {0, 0, 0}, "nothing down and left");
}

TEST_F(SdlRenderSystemTest, ScaleRotationAndMirrorFollowTheTransform) {
    engine::SpriteRenderer* bar = Add("red", {0.0f, 0.0f, 0.0f});
    // Scaled, the bar is 300 × 40 pixels; turned a quarter, it is 40 wide and reaches 150 pixels
    // up and down from the origin. Row 370 is inside that, while column 370 is well past its side.
    bar->transform()->SetLocalScale({3.0f, 0.4f, 1.0f});
    bar->transform()->SetRotation(90.0f);
    engine::SpriteRenderer* split = Add("split", {-2.0f, 0.0f, 0.0f});
    // The picture spans columns 20 to 120, so columns 45 and 95 are the middles of its two halves.
    // Unmirrored, red would be on the left.
    split->SetFlipX(true);
    system->DrawFrame();
    ExpectColour(270, 370, {255, 0, 0}, "a wide bar turned a quarter reaches up");
    ExpectColour(370, 480, {0, 0, 0}, "and no longer reaches right");
    ExpectColour(45, 480, {0, 0, 255}, "a mirrored picture shows its right half on the left");
    ExpectColour(95, 480, {255, 0, 0}, "and its left half on the right");
}

TEST_F(SdlRenderSystemTest, TintMultipliesTheColourAndAlphaBlends) {
    engine::SpriteRenderer* tinted = Add("white", {0.0f, 0.0f, 0.0f});
    tinted->SetColor(Color::FromBytes(0, 0, 255));
    engine::SpriteRenderer* faded = Add("white", {2.0f, 0.0f, 0.0f});
    // Half of 255 over black is 127.5, which the check below takes as 128 within its tolerance.
    faded->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    system->DrawFrame();
    ExpectColour(270, 480, {0, 0, 255}, "white tinted blue");
    ExpectColour(470, 480, {128, 128, 128}, "half-transparent white over black");
}

TEST_F(SdlRenderSystemTest, SortingLayerBeatsCreationOrder) {
    // Names are listed from back to front. The red sprite is created later and has the higher
    // order within its layer, so it would win on both counts if the layer weren't compared first.
    engine::SortingLayers::SetLayers({"Board", "Default", "Effects"});
    engine::SpriteRenderer* top = Add("green", {0.0f, 0.0f, 0.0f});
    top->SetSortingLayerName("Effects");
    engine::SpriteRenderer* under = Add("red", {0.0f, 0.0f, 0.0f});
    under->SetSortingLayerName("Board");
    under->SetSortingOrder(100);
    system->DrawFrame();
    ExpectColour(270, 480, {0, 255, 0}, "the later layer is drawn on top");
}

TEST_F(SdlRenderSystemTest, UnknownSpritesShowAPlaceholder) {
    Add("no_such_picture", {0.0f, 0.0f, 0.0f});
    system->DrawFrame();
    // Two pixels inside the top left corner of the square, which starts at 220, 430. Magenta and
    // white both have full red and blue, so the test doesn't depend on which check lies there.
    const Rgb corner = At(222, 432);
    EXPECT_EQ(corner.r, 255);
    EXPECT_EQ(corner.b, 255) << "magenta or white checks, never invisible";
}

TEST_F(SdlRenderSystemTest, WorldTextIsDrawnAndItsPictureIsReused) {
    GameObject* label = GameObject::Create("label");
    auto* text = label->AddComponent<engine::TextMesh>("88");
    text->SetSize(1.0f);
    text->SetColor(Color::white());
    text->SetOutlineColor(Color::FromBytes(255, 0, 0));
    system->DrawFrame();
    int white = 0;
    int red = 0;
    // Scans the area around the origin, where the text is centred, and counts nearly pure pixels.
    // Blended edge pixels between fill and outline fall in neither count, so the limits are set
    // low.
    for (int y = 430; y < 530; ++y) {
        for (int x = 200; x < 340; ++x) {
            const Rgb pixel = At(x, y);
            if (pixel.r > 240 && pixel.g > 240) ++white;
            if (pixel.r > 240 && pixel.g < 40) ++red;
        }
    }
    EXPECT_GT(white, 300) << "the glyphs";
    EXPECT_GT(red, 100) << "the outline around them";
    // Taken after the first draw and compared after a complete frame change, so it also shows that
    // ending a frame doesn't drop a picture that was just used.
    const long rendered = system->texts().rendered();
    system->EndOfFrame();
    system->DrawFrame();
    EXPECT_EQ(system->texts().rendered(), rendered) << "an unchanged text is not rendered again";
}

TEST_F(SdlRenderSystemTest, TextPicturesAndFontsOfSizesNoLongerDrawnAreLetGo) {
    GameObject* label = GameObject::Create("label");
    auto* text = label->AddComponent<engine::TextMesh>("WAVE 3 - 10");
    text->SetOutlineColor(Color::FromBytes(255, 0, 0));
    // A label that grows (a blink, a zoom, a resized window) is drawn at many sizes.
    for (int step = 0; step < 40; ++step) {
        // Runs from 0.2 to 2.15 in steps of 0.05, giving forty different sizes, each needing its
        // own font. All of them must still be open right after the loop.
        text->SetSize(0.2f + 0.05f * static_cast<float>(step));
        system->DrawFrame();
        system->EndOfFrame();
    }
    EXPECT_GE(system->texts().openFonts(), 40u);
    // An inactive label is no longer drawn, so nothing renews its pictures. The loop runs
    // kKeepFrames + 2 frames, enough for even the size drawn last to pass its limit.
    label->SetActive(false);
    for (int i = 0; i <= engine::SdlTextCache::kKeepFrames + 1; ++i) {
        system->DrawFrame();
        system->EndOfFrame();
    }
    EXPECT_EQ(system->texts().size(), 0u) << "pictures no longer drawn are dropped";
    EXPECT_EQ(system->texts().openFonts(), 0u) << "and so are the fonts of their sizes";
}

TEST_F(SdlRenderSystemTest, SoftwareDrawingKeepsOneCopyPerDrawnSizeWhileItIsUsed) {
    engine::SpriteRenderer* a = Add("red", {-1.0f, 0.0f, 0.0f});
    engine::SpriteRenderer* b = Add("red", {1.0f, 0.0f, 0.0f});
    a->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    b->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    system->DrawFrame();
    // The second frame must find the copy made in the first instead of adding another.
    system->DrawFrame();
    const engine::SdlSpriteTextures& sprites = system->canvas().sprites();
    // Copies per size are what this test counts, and they belong to software drawing, so there is
    // no point in going on without it.
    ASSERT_TRUE(sprites.software());
    EXPECT_EQ(sprites.sizedCopies(), 1u) << "two sprites of one size over two frames share a copy";
    ExpectColour(170, 480, {255, 0, 0}, "the copy draws the picture");
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
    // Ending frames is what ages the copies; as nothing draws them any more, they must be gone
    // after kKeepFrames + 2 frames.
    for (int i = 0; i <= engine::SdlSpriteTextures::kKeepFrames + 1; ++i) {
        system->DrawFrame();
        system->EndOfFrame();
    }
    EXPECT_EQ(sprites.sizedCopies(), 0u) << "unused copies are dropped";
}

TEST_F(SdlRenderSystemTest, SpritesAreRasterisedWhenFirstDrawnAtTheirDrawnSize) {
    engine::SdlSpriteTextures& sprites = system->canvas().sprites();
    EXPECT_EQ(sprites.rasterised(), 0u) << "nothing before it is drawn";
    Add("red", {0.0f, 0.0f, 0.0f});
    system->DrawFrame();
    system->DrawFrame();
    EXPECT_EQ(sprites.rasterised(), 1u) << "only what is drawn, once";
    EXPECT_EQ(sprites.RasterScaleOf("red"), 1.0f) << "100 canvas pixels drawn at 100";

    // Canvas scales go in steps of √2: the smallest step with at least the pixels drawn.
    struct Case {
        int drawn;
        float scale;
    };
    // The picture's canvas is 100 pixels wide. 50 pixels need exactly 0.5, but 51 need 0.51 and so
    // the next step, 0.7071. 141 still fits 1.4142, and 300 pass 2.8284 and take 4. 5000 would
    // need 50, and stop at the upper limit of 8.
    for (const Case& c : {Case{50, 0.5f}, Case{51, 0.7071f}, Case{141, 1.4142f}, Case{300, 4.0f}, Case{5000, 8.0f}}) {
        // A new cache for each case, because a larger picture already rasterised would be reused
        // and hide the step chosen for a smaller size.
        engine::SdlSpriteTextures fresh(system->display().renderer(), recipes);
        fresh.GetSized("green", c.drawn, c.drawn);
        EXPECT_NEAR(fresh.RasterScaleOf("green"), c.scale, 1e-3f) << c.drawn << " pixels";
    }
    engine::SdlSpriteTextures growing(system->display().renderer(), recipes);
    // The large size comes first on purpose: on its own, 60 pixels would choose 0.7071, but the
    // picture at scale 4 already has enough detail.
    growing.GetSized("green", 300, 300);
    growing.GetSized("green", 60, 60);
    EXPECT_EQ(growing.RasterScaleOf("green"), 4.0f) << "a smaller draw reuses the larger picture";
}

TEST_F(SdlRenderSystemTest, KeptTurnedAndMirroredCopiesDrawWhatTheFirstFrameDrew) {
    // A bar 1.6 × 0.5 units with its pivot at its bottom left, turned a quarter clockwise
    // on the screen: it hangs down from the origin, 50 pixels wide to its right.
    engine::SpriteRenderer* bar = Add("split", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f});
    bar->transform()->SetLocalScale({1.6f, 0.5f, 1.0f});
    // Turned, the bar covers columns 270 to 320 and rows 480 to 640. Its red half ends at row 560,
    // so rows 500 and 620 sample one colour each.
    bar->transform()->SetRotation(-90.0f);
    engine::SpriteRenderer* mirrored = Add("split", {-2.0f, 2.0f, 0.0f});
    mirrored->SetFlipX(true);
    // Copies the pixels out, so the first frame's values survive the second draw.
    const auto sample = [this] {
        return std::vector<Rgb>{At(295, 500), At(295, 620), At(245, 560), At(45, 280), At(95, 280)};
    };
    system->DrawFrame();
    const std::vector<Rgb> first = sample();
    EXPECT_EQ(first[0].r, 255) << "the bar's red half, just below the origin";
    EXPECT_EQ(first[1].b, 255) << "its blue half further down";
    EXPECT_EQ(first[2].r + first[2].g + first[2].b, 0) << "nothing left of the origin";
    EXPECT_EQ(first[3].b, 255) << "the mirrored picture's left shows blue";
    EXPECT_EQ(first[4].r, 255);
    const std::size_t copies = system->canvas().sprites().sizedCopies();
    system->EndOfFrame();
    system->DrawFrame();
    // The first frame draws the turned bar without keeping a turned copy; the copy appears when
    // the same turn is drawn again. The comparison below therefore sets two different drawing
    // paths against each other, and they must agree.
    EXPECT_GT(system->canvas().sprites().sizedCopies(), copies) << "the repeated turn is now a kept copy";
    const std::vector<Rgb> second = sample();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(second[i].r, first[i].r, 8) << i;
        EXPECT_NEAR(second[i].b, first[i].b, 8) << i;
    }
}

class CornerDrawer : public engine::OverlayDrawer {
public:
    // Both calls take a corner and a size in screen pixels with y going up. The sprite starts at
    // 500, 900 and is 40 × 60, so it ends exactly at the top right corner of the 540 × 960 screen.
    void DrawOverlay(engine::RenderCanvas& canvas) override {
        canvas.FillRect({0.0f, 0.0f}, {20.0f, 10.0f}, Color::FromBytes(0, 255, 0));
        canvas.DrawSprite("red", {500.0f, 900.0f}, {40.0f, 60.0f});
    }
};

TEST_F(SdlRenderSystemTest, TheOverlayIsDrawnInScreenPixelsAboveTheWorld) {
    // Covers the bottom left corner, from the left edge to column 90 and from row 860 down, so the
    // green rectangle must be drawn over it to be seen.
    Add("white", {-2.3f, -4.3f, 0.0f});
    CornerDrawer drawer;
    engine::ScreenOverlay::Add(&drawer);
    system->DrawFrame();
    // The drawer is a local variable, so it is taken out of the overlay before it goes out of
    // scope.
    engine::ScreenOverlay::Remove(&drawer);
    ExpectColour(5, 955, {0, 255, 0}, "screen (0, 0) is the bottom left, above the white sprite");
    ExpectColour(25, 955, {255, 255, 255}, "the sprite beside the rectangle");
    ExpectColour(520, 30, {255, 0, 0}, "a sprite stretched over its rectangle near the top right");
}

TEST_F(SdlRenderSystemTest, RenderToPngWritesTheLogicalPicture) {
    Add("red", {0.0f, 0.0f, 0.0f});
    const std::filesystem::path file = temp / "sdl_render_system.png";
    // No DrawFrame comes before this: writing the picture doesn't need the test to draw a frame
    // first.
    ASSERT_TRUE(system->RenderToPng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_FreeSurface(loaded);
    // A folder that doesn't exist is reported by the return value, not by an exception.
    EXPECT_FALSE(system->RenderToPng("/nonexistent/folder/x.png"));
}

}  // namespace
