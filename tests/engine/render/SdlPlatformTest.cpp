/*
 * Runs the SDL platform through its three kinds of start: an offscreen screenshot run, a headless
 * run driven by an input script, and a run with a window. Each test fills in the shared options,
 * creates the platform from them and, where frames are needed, installs it before running them.
 * Results are read back from saved PNG files, from the engine's input and camera state, and from
 * SDL itself. SDL's dummy drivers let all of this work on a machine with no display or sound
 * device.
 */
#include "engine/render/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/AssetError.h"
#include "scenes/DemoScene.h"
#include "tests/support/HeadlessTest.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Corvane::Brasswing::DemoScene;

struct Rgb {
    int r, g, b;
};

class SdlPlatformTest : public test::HeadlessTest {
protected:
    // SDL reads the driver names from the environment when it starts video and audio, so they have
    // to be set before a test creates the platform. The assets folder can be overridden by an
    // environment variable; without it the path is relative to the working directory.
    void SetUp() override {
        HeadlessTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const char* assets = std::getenv("BRASSWING_ASSETS");
        options.assets = assets != nullptr ? assets : "assets";
    }
    // The platform goes first, while the runtime it was installed into still exists; the base
    // class then tears that down.
    void TearDown() override {
        platform.reset();
        HeadlessTest::TearDown();
    }

    std::filesystem::path Temp(const char* name) const { return std::filesystem::path(testing::TempDir()) / name; }

    engine::SdlPlatform::Options options;
    std::unique_ptr<engine::SdlPlatform> platform;
};

// Reads one pixel at a point in screen coordinates, which have y going up, while surface rows go
// down. On a 960-pixel-high picture, screen y 0 is row 959 and y 922 is row 37. The point must lie
// inside the picture, since the coordinates are used as they are.
Rgb Pixel(SDL_Surface* surface, engine::Vector3 screen) {
    const int x = static_cast<int>(screen.x);
    const int y = surface->h - 1 - static_cast<int>(screen.y);
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    // A loaded PNG may have three or four bytes per pixel, so just that many are copied into the
    // zeroed value, and SDL decodes it with the surface's own format.
    SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

TEST_F(SdlPlatformTest, ScreenshotRunWritesTheDemoFrameAndQuits) {
    options.screenshotFile = Temp("demo_frame.png");
    options.screenshotFrame = 30;
    // A picture left by an earlier run would otherwise let the load below succeed without a new
    // capture.
    std::filesystem::remove(options.screenshotFile);
    platform = engine::SdlPlatform::Create(options);
    platform->Install();
    DemoScene::Build();
    // Asks for far more frames than the capture needs, so stopping at 30 shows that the screenshot
    // itself ended the run.
    RunFrames(100);
    EXPECT_EQ(runner.framesRun(), 30) << "the run ends with the captured frame";
    ASSERT_TRUE(platform->screenshotSaved());

    SDL_Surface* picture = IMG_Load(options.screenshotFile.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);

    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Positions are given in world units and projected by the live main camera, so the samples
    // below follow the scene's constants and the camera, not fixed pixels.
    const auto screen = [camera](float x, float y) { return camera->WorldToScreenPoint({x, y, 0.0f}); };
    // The checks compare channels loosely, not exact colours: light wood is bright in red and
    // clearly weaker in blue, which leaves room for shading and smoothed edges.
    const Rgb emptySlot = Pixel(picture, screen(DemoScene::kBenchX[DemoScene::kEmptyBenchColumn],
                                                DemoScene::kBenchY[DemoScene::kEmptyBenchRow] - 0.25f));
    EXPECT_GT(emptySlot.r, 170) << "the empty bench slot's light wood";
    EXPECT_GT(emptySlot.r, emptySlot.b + 50);
    const Rgb deck = Pixel(picture, screen(3.0f, -5.3f));
    EXPECT_LT(deck.r, emptySlot.r) << "the deck around the slots is darker";
    const Rgb unit = Pixel(picture, screen(DemoScene::kBenchX[0] - 0.3f, DemoScene::kBenchY[0] + 0.55f));
    EXPECT_GT(unit.r, 200) << "a chicken's white body on the bench";
    EXPECT_GT(unit.g, 200);
    EXPECT_GT(unit.b, 170);
    const Rgb lane = Pixel(picture, screen(1.0f, DemoScene::kLaneY[4] + 0.45f));
    EXPECT_GT(lane.r, lane.b + 60) << "a dirt lane";
    const Rgb shield = Pixel(picture, screen(DemoScene::kShieldX, DemoScene::kLaneY[1]));
    EXPECT_GT(shield.b, shield.r + 60) << "the blue shield wall";
    // The HUD is placed in screen pixels, so no camera is involved: 38 below the top is y 922,
    // which Pixel turns into row 37.
    const Rgb coinCounter = Pixel(picture, {40.0f, 960.0f - 38.0f, 0.0f});
    EXPECT_GT(coinCounter.r, 200) << "the gold coin of the HUD";
    EXPECT_GT(coinCounter.g, 150);
    EXPECT_LT(coinCounter.b, 120);
    SDL_FreeSurface(picture);
}

TEST_F(SdlPlatformTest, EndingARunStopsOnlyTheSdlPartsItStarted) {
    // SDL counts the users of each subsystem. The test takes one hold on audio itself, so the
    // platform's shutdown must release just its own and leave this one.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    options.screenshotFile = Temp("unused.png");
    platform = engine::SdlPlatform::Create(options);
    platform.reset();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound device someone else opened stays open";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Asked with 0, SDL_WasInit returns the mask of everything still running, so zero means no
    // subsystem was left behind.
    EXPECT_EQ(SDL_WasInit(0), 0u) << "and SDL is off once its last user is done";
}

TEST_F(SdlPlatformTest, AScreenshotRunCanStillBeInterrupted) {
    // Nothing reads SDL's events offscreen, so SDL must not turn Ctrl+C or a kill into
    // a quit event that nobody sees.
    struct sigaction before {};
    struct sigaction after {};
    // Called with no new action, sigaction just reads the current handler; it is read before the
    // platform starts, to compare with afterwards.
    sigaction(SIGINT, nullptr, &before);
    options.screenshotFile = Temp("unused.png");
    platform = engine::SdlPlatform::Create(options);
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
}

TEST_F(SdlPlatformTest, HeadlessRunsUseNoSdlAndStillReadScripts) {
    const std::filesystem::path script = Temp("press.input");
    // Each line holds a frame number, an action and a position. The press belongs to frame 1 and
    // the release to frame 2, so after a single frame the button must still read as just pressed.
    std::ofstream(script) << "1 press 10 20\n2 release 10 20\n";
    options.headless = true;
    options.inputScript = script;
    platform = engine::SdlPlatform::Create(options);
    EXPECT_EQ(platform->renderSystem(), nullptr);
    EXPECT_EQ(platform->systems().size(), 2u);
    ASSERT_NE(platform->script(), nullptr);
    platform->Install();
    RunFrames(1);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(engine::Input::mousePosition().y, 20.0f);
}

TEST_F(SdlPlatformTest, ABadInputScriptStopsTheStart) {
    const std::filesystem::path script = Temp("bad.input");
    // The action "fly" is not one the script reader knows, and the error must come out of Create,
    // before any frame runs.
    std::ofstream(script) << "1 fly 10 20\n";
    options.headless = true;
    options.inputScript = script;
    EXPECT_THROW(engine::SdlPlatform::Create(options), engine::AssetError);
}

}  // namespace

namespace {

// SDL's dummy video driver gives windows without a display, so the window path runs here.
TEST_F(SdlPlatformTest, AWindowRunDrawsTheLogicalPictureAndHearsWindowEvents) {
    // Half the logical 540 × 960 in each direction, so a mix-up between window pixels and logical
    // pixels shows as a factor of two.
    options.windowWidth = 270;
    options.windowHeight = 480;
    platform = engine::SdlPlatform::Create(options);
    ASSERT_NE(platform->renderSystem(), nullptr);
    ASSERT_NE(platform->renderSystem()->display().window(), nullptr);
    EXPECT_EQ(platform->script(), nullptr) << "SDL input in a window";
    platform->Install();
    DemoScene::Build();
    RunFrames(2);
    EXPECT_EQ(engine::Camera::screenWidth(), 540) << "the logical resolution, whatever the window size";
    EXPECT_EQ(engine::Camera::screenHeight(), 960);

    const std::filesystem::path file = Temp("window_frame.png");
    ASSERT_TRUE(engine::Screenshot::RenderToPng(file));
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 270) << "a window's screenshot has the window's pixels";
    EXPECT_EQ(picture->h, 480);
    SDL_FreeSurface(picture);

    // A click in window coordinates arrives in logical screen pixels, y up.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.windowID = SDL_GetWindowID(platform->renderSystem()->display().window());
    // The window is half size and counts y downwards: x becomes 135 · 2 = 270 and y becomes (480 −
    // 120) · 2 = 720.
    click.button.x = 135;
    click.button.y = 120;
    SDL_PushEvent(&click);
    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Queued behind the click and handled in the same frame; losing the focus must not swallow the
    // press that came before it.
    SDL_PushEvent(&away);
    RunFrames(1);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_NEAR(engine::Input::mousePosition().x, 270.0f, 2.0f);
    EXPECT_NEAR(engine::Input::mousePosition().y, 720.0f, 2.0f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    RunFrames(1);
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
