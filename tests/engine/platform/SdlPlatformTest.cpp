/*
 * Runs the SDL platform in its three modes (window, offscreen screenshot and headless) and checks
 * what each one starts, draws, hears and cleans up. A test fills in the options, Create builds the
 * platform and applies the display settings, Install hooks it into the run, and RunFrames drives
 * it. Pictures are checked by reading single pixels of the written PNG at places worked out from
 * the camera. SDL's dummy drivers stand in for a display and a sound device.
 */
#include "engine/platform/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/AssetError.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using engine::GameObject;

// Compared as a whole, so one expectation covers all three channels of a pixel.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Two flat squares, 40 canvas pixels at 40 pixels per unit: one world unit each.
constexpr const char* kRecipes = R"({"sprites": [
  {"name": "red", "size": [40, 40], "pixelsPerUnit": 40, "shapes": [{"shape": "rect", "center": [20, 20], "size": [40, 40], "fill": "#ff0000"}]},
  {"name": "green", "size": [40, 40], "pixelsPerUnit": 40, "shapes": [{"shape": "rect", "center": [20, 20], "size": [40, 40], "fill": "#00ff00"}]}
]})";

// The logical picture of these tests: 360 × 640, a camera showing 6.4 units high, so 100
// pixels per unit with the world origin at (180, 320) from the top left.
constexpr int kWidth = 360;
constexpr int kHeight = 640;
// Differs from both squares, so a sampled pixel tells which of the three was drawn there.
constexpr Rgb kBackground{20, 40, 200};

// A camera over a red square at the origin and a green one at (1, 2): (280, 120) from the
// top left of the picture.
void BuildSquares() {
    // Has to run after SdlPlatform::Create, which sets the sorting layers: the green square is put
    // on "Top", a layer that comes from the display options.
    GameObject* camera = GameObject::Create("camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    auto* view = camera->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 3.2 units up and 3.2 down make the 6.4
    // units, and 640 / 6.4 gives 100 pixels per unit.
    view->SetOrthographicSize(3.2f);
    view->SetBackgroundColor(engine::Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
    GameObject::Create("red")->AddComponent<engine::SpriteRenderer>(engine::SpriteCatalog::Get("red"));
    GameObject* green = GameObject::Create("green");
    green->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    green->AddComponent<engine::SpriteRenderer>(engine::SpriteCatalog::Get("green"))->SetSortingLayerName("Top");
}

// Loads the squares from Start, like a game's first scene that sets things up and then
// opens the real one: nothing is there to be seen before the second load is done.
class LoadsTheSquares : public engine::Behaviour {
public:
    void Start() override { engine::SceneManager::LoadScene("squares"); }
};

// Prepares options that are valid for each mode; a test adds its mode and then calls Create
// itself. The platform is held here so that TearDown can end it at a fixed point, even when an
// assertion has left the test early.
class SdlPlatformTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // SDL reads these variables when it starts a subsystem, so they have to be set before
        // Create. The last argument replaces a value already present in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(temp / "sprites");
        std::ofstream(temp / "sprites" / "squares.json") << kRecipes;
        // BuildSquares takes its sprites from the catalog by name, so the recipes must be loaded
        // before a scene is built.
        engine::SpriteCatalog::Load(temp / "sprites");
        options.assets = temp.path();
        options.display.logicalWidth = kWidth;
        options.display.logicalHeight = kHeight;
        options.display.sortingLayers = {"Default", "Top"};
    }
    void TearDown() override {
        // The platform goes first, while the runtime set up by HeadlessTest is still there.
        platform.reset();
        HeadlessTest::TearDown();
    }

    test::TempFolder temp;
    engine::SdlPlatform::Options options;
    std::unique_ptr<engine::SdlPlatform> platform;
};

// Pixel of a picture; x right, y down from the top left, as in the file.
Rgb Pixel(SDL_Surface* surface, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(surface);
    // A row is pitch bytes long, which can be more than the width times the bytes per pixel, so
    // the row start must come from pitch.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    // Copies just the bytes of one pixel, 3 or 4 for example, into a zeroed value. Reading a
    // Uint32 straight from the row could be misaligned and could run past the last pixel of a
    // 3-byte format.
    SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

// A failed ASSERT returns from this function only; the calling test goes on.
void ExpectSquares(const std::filesystem::path& file) {
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, kWidth) << "the logical size of the display settings";
    EXPECT_EQ(picture->h, kHeight);
    EXPECT_EQ(Pixel(picture, 180, 320), (Rgb{255, 0, 0})) << "the red square at the origin";
    // World (1, 2) lies 100 pixels right of the origin and 200 above it: 180 + 100 = 280, and 320
    // - 200 = 120 because picture rows count downwards.
    EXPECT_EQ(Pixel(picture, 280, 120), (Rgb{0, 255, 0})) << "the green one at (1, 2)";
    // This point is at least 160 pixels to the left of both squares' positions, and a square is
    // 100 pixels wide, so neither can reach it.
    EXPECT_EQ(Pixel(picture, 20, 600), kBackground) << "the camera's background around them";
    SDL_FreeSurface(picture);
}

TEST_F(SdlPlatformTest, ScreenshotRunWritesTheChosenFrameAndQuits) {
    options.screenshotFile = temp / "frame.png";
    options.screenshotFrame = 30;
    platform = engine::SdlPlatform::Create(options);
    platform->Install();
    BuildSquares();
    // Allows far more frames than needed, so that stopping at 30 is the platform's doing and not
    // the end of the loop.
    RunFrames(100);
    EXPECT_EQ(runner.framesRun(), 30) << "the run ends with the captured frame";
    ASSERT_TRUE(platform->screenshotSaved());
    ExpectSquares(options.screenshotFile);
}

TEST_F(SdlPlatformTest, TheFirstFrameOfAScreenshotAlreadyShowsTheScene) {
    engine::SceneManager::RegisterScene("squares", BuildSquares);
    // The boot scene holds nothing to draw; its one object asks for the squares from Start, which
    // puts a second load between the start and the first visible frame.
    engine::SceneManager::RegisterScene("boot", [] { GameObject::Create("boot")->AddComponent<LoadsTheSquares>(); });
    options.screenshotFile = temp / "first.png";
    // Frame 1 is counted from when the scene can be seen. The run takes 3 frames in all, and the
    // first two, which load scenes, do not count.
    options.screenshotFrame = 1;
    platform = engine::SdlPlatform::Create(options);
    platform->Install();
    engine::SceneManager::LoadScene("boot");
    RunFrames(10);
    EXPECT_EQ(runner.framesRun(), 3) << "loading the boot scene, loading the squares, showing them";
    ASSERT_TRUE(platform->screenshotSaved());
    ExpectSquares(options.screenshotFile);
}

TEST_F(SdlPlatformTest, EveryModeAppliesTheDisplaySettingsAndDescribesTheDevice) {
    struct Case {
        const char* mode;
        bool headless;
        bool screenshot;
    };
    for (const Case& c : {Case{"headless", true, false}, Case{"screenshot", false, true}}) {
        SCOPED_TRACE(c.mode);
        // Put back to a single layer in each round, so finding "Top" afterwards proves that this
        // Create applied the settings.
        engine::SortingLayers::SetLayers({"Default"});
        options.headless = c.headless;
        // An empty path means that no screenshot is wanted; it also clears the path left by an
        // earlier round.
        options.screenshotFile = c.screenshot ? temp / "unused.png" : std::filesystem::path();
        options.applicationVersion = "3.1.4";
        platform = engine::SdlPlatform::Create(options);
        EXPECT_EQ(engine::SortingLayers::Names(), (std::vector<std::string>{"Default", "Top"}));
        EXPECT_EQ(engine::Camera::screenWidth(), kWidth);
        EXPECT_EQ(engine::Camera::screenHeight(), kHeight);
        const engine::DeviceFacts& device = engine::PlatformServices::Current().device();
        // Create alone makes the services current; Install is not called in this test.
        EXPECT_EQ(&engine::PlatformServices::Current(), &platform->services());
        EXPECT_EQ(device.screenWidth, kWidth) << "no screen: the logical picture stands for it";
        EXPECT_EQ(device.screenHeight, kHeight);
        EXPECT_EQ(device.safeArea, (engine::DeviceFacts::Area{0, 0, kWidth, kHeight}));
        EXPECT_EQ(device.dpi, engine::DeviceFacts::kDefaultDpi);
        EXPECT_EQ(device.applicationVersion, "3.1.4");
        EXPECT_FALSE(device.deviceName.empty());
        EXPECT_FALSE(platform->services().OpenUrl("https://example.com/help")) << "no browser without a window";
        // Ended inside the loop, so the next round starts without a platform and the fallback can
        // be checked: its device reports a screen width of 0.
        platform.reset();
        EXPECT_NE(&engine::PlatformServices::Current(), nullptr);
        EXPECT_EQ(engine::PlatformServices::Current().device().screenWidth, 0) << "a gone platform is not current";
    }
}

TEST_F(SdlPlatformTest, EndingARunStopsOnlyTheSdlPartsItStarted) {
    // SDL counts the users of each subsystem. The test takes one use of the audio part itself,
    // which the platform must leave alone when it ends.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    options.screenshotFile = temp / "unused.png";
    platform = engine::SdlPlatform::Create(options);
    platform.reset();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound device someone else opened stays open";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Asked with 0, SDL_WasInit returns the mask of all running subsystems, so 0 means that video,
    // events and the rest are off too.
    EXPECT_EQ(SDL_WasInit(0), 0u) << "and SDL is off once its last user is done";
}

TEST_F(SdlPlatformTest, AScreenshotRunCanStillBeInterrupted) {
    // Nothing reads SDL's events offscreen, so SDL must not turn Ctrl+C or a kill into
    // a quit event that nobody sees.
    struct sigaction before {};
    struct sigaction after {};
    // Without a new action, sigaction just reads the current one. It is read before Create so that
    // SIGINT can be compared with what was installed earlier.
    sigaction(SIGINT, nullptr, &before);
    options.screenshotFile = temp / "unused.png";
    platform = engine::SdlPlatform::Create(options);
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    sigaction(SIGTERM, nullptr, &after);
    // SIGTERM is compared with the system's default action, under which the signal ends the
    // process.
    EXPECT_EQ(after.sa_handler, SIG_DFL);
}

TEST_F(SdlPlatformTest, HeadlessRunsUseNoSdlAndStillReadScripts) {
    const std::filesystem::path script = temp / "press.input";
    // A line holds the frame, the action and the position. The press belongs to frame 1, so a
    // single frame is enough to see it.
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
    // Without the word "world" the numbers are screen pixels and arrive unchanged.
    EXPECT_EQ(engine::Input::mousePosition().y, 20.0f);
}

TEST_F(SdlPlatformTest, ScriptedWorldPointsGoThroughTheMainCamera) {
    const std::filesystem::path script = temp / "world.input";
    std::ofstream(script) << "1 press 0 0 world\n2 move 1 2 world\n";
    options.headless = true;
    options.inputScript = script;
    platform = engine::SdlPlatform::Create(options);
    platform->Install();
    // World points are converted through the main camera, so the camera has to exist before the
    // frames that play the script.
    BuildSquares();
    RunFrames(1);
    EXPECT_EQ(engine::Input::mousePosition().x, 180.0f) << "the origin is the middle of the picture";
    EXPECT_EQ(engine::Input::mousePosition().y, 320.0f);
    RunFrames(1);
    EXPECT_NEAR(engine::Input::mousePosition().x, 280.0f, 0.01f);
    // World (1, 2) becomes 180 + 100 = 280 and 320 + 200 = 520. The same point is row 120 in a
    // picture, since 640 - 520 = 120.
    EXPECT_NEAR(engine::Input::mousePosition().y, 520.0f, 0.01f) << "screen y grows upwards";
}

TEST_F(SdlPlatformTest, ABadInputScriptStopsTheStart) {
    const std::filesystem::path script = temp / "bad.input";
    std::ofstream(script) << "1 fly 10 20\n";
    options.headless = true;
    options.inputScript = script;
    // The script is read during Create, so a wrong action such as "fly" shows up before a frame is
    // run.
    EXPECT_THROW(engine::SdlPlatform::Create(options), engine::AssetError);
}

// SDL's dummy video driver, asked for by name, gives windows without a display, so the
// window path runs here.
TEST_F(SdlPlatformTest, AWindowRunDrawsTheLogicalPictureAndHearsWindowEvents) {
    // Half the logical size in both directions, so that window pixels and logical pixels cannot be
    // mixed up unnoticed.
    options.windowWidth = 180;
    options.windowHeight = 320;
    platform = engine::SdlPlatform::Create(options);
    ASSERT_NE(platform->renderSystem(), nullptr);
    ASSERT_NE(platform->renderSystem()->display().window(), nullptr);
    EXPECT_EQ(platform->script(), nullptr) << "SDL input in a window";
    platform->Install();
    BuildSquares();
    RunFrames(2);
    EXPECT_EQ(engine::Camera::screenWidth(), kWidth) << "the logical resolution, whatever the window size";
    EXPECT_EQ(engine::Camera::screenHeight(), kHeight);

    const std::filesystem::path file = temp / "window_frame.png";
    ASSERT_TRUE(engine::Screenshot::RenderToPng(file));
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 180) << "a window's screenshot has the window's pixels";
    EXPECT_EQ(picture->h, 320);
    SDL_FreeSurface(picture);

    // A click in window coordinates arrives in logical screen pixels, y up.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // The event names the platform's own window, as a real click in it would.
    click.button.windowID = SDL_GetWindowID(platform->renderSystem()->display().window());
    // The window is scaled by 2, so (90, 40) is (180, 80) from the top left of the logical
    // picture, and with y growing upwards 640 - 80 = 560.
    click.button.x = 90;
    click.button.y = 40;
    SDL_PushEvent(&click);
    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The focus is lost in the same frame as the click, after it in the queue. The button press
    // must still be seen in that frame.
    SDL_PushEvent(&away);
    RunFrames(1);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_NEAR(engine::Input::mousePosition().x, 180.0f, 2.0f);
    EXPECT_NEAR(engine::Input::mousePosition().y, 560.0f, 2.0f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    RunFrames(1);
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace

namespace {

// One way to start the platform and whether sound is expected from it. The run member also becomes
// the test's name, so it may hold just letters, digits and underscores.
struct SoundCase {
    const char* run;
    bool headless;
    bool mute;
    bool screenshot;
    bool audible;
};

// Takes over the whole fixture, including the dummy audio driver, which lets the audible case open
// a device on a machine without one.
class SdlPlatformSound : public SdlPlatformTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SdlPlatformSound, OnlyAWindowThatIsNotMutedOpensTheSoundDevice) {
    const SoundCase& run = GetParam();
    options.headless = run.headless;
    options.mute = run.mute;
    if (run.screenshot) options.screenshotFile = temp / "unused.png";
    platform = engine::SdlPlatform::Create(options);
    EXPECT_EQ(platform->audio().audible(), run.audible);
    // Asks SDL itself as well, so a platform that claims to be silent but has opened the device is
    // noticed.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, run.audible);
    EXPECT_EQ(engine::AudioBackend::Current(), &platform->audio()) << "sources play through the run's back end";
    platform.reset();
    EXPECT_EQ(engine::AudioBackend::Current(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device is closed with the platform";
}

// Of the five runs just the plain window is audible; muting, headless mode and a screenshot each
// silence it on their own.
INSTANTIATE_TEST_SUITE_P(SdlPlatform, SdlPlatformSound,
                         ::testing::Values(SoundCase{"window", false, false, false, true},
                                           SoundCase{"muted_window", false, true, false, false},
                                           SoundCase{"headless", true, false, false, false},
                                           SoundCase{"muted_headless", true, true, false, false},
                                           SoundCase{"screenshot", false, false, true, false}),
                         [](const auto& param) { return std::string(param.param.run); });

}  // namespace
