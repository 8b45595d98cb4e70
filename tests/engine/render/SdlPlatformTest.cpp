#include "engine/render/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/AssetError.h"
#include "scenes/DemoScene.h"
#include "tests/support/HeadlessTest.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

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
    void SetUp() override {
        HeadlessTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const char* assets = std::getenv("BRASSWING_ASSETS");
        options.assets = assets != nullptr ? assets : "assets";
    }
    void TearDown() override {
        platform.reset();
        engine::Application::Reset();
        HeadlessTest::TearDown();
    }

    std::filesystem::path Temp(const char* name) const { return std::filesystem::path(testing::TempDir()) / name; }

    engine::SdlPlatform::Options options;
    std::unique_ptr<engine::SdlPlatform> platform;
};

Rgb Pixel(SDL_Surface* surface, engine::Vector3 screen) {
    const int x = static_cast<int>(screen.x);
    const int y = surface->h - 1 - static_cast<int>(screen.y);
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

TEST_F(SdlPlatformTest, ScreenshotRunWritesTheDemoFrameAndQuits) {
    options.screenshotFile = Temp("demo_frame.png");
    options.screenshotFrame = 30;
    std::filesystem::remove(options.screenshotFile);
    platform = engine::SdlPlatform::Create(options);
    platform->Install();
    DemoScene::Build();
    RunFrames(100);
    EXPECT_EQ(runner.framesRun(), 30) << "the run ends with the captured frame";
    ASSERT_TRUE(platform->screenshotSaved());

    SDL_Surface* picture = IMG_Load(options.screenshotFile.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);

    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto screen = [camera](float x, float y) { return camera->WorldToScreenPoint({x, y, 0.0f}); };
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
    const Rgb coinCounter = Pixel(picture, {40.0f, 960.0f - 38.0f, 0.0f});
    EXPECT_GT(coinCounter.r, 200) << "the gold coin of the HUD";
    EXPECT_GT(coinCounter.g, 150);
    EXPECT_LT(coinCounter.b, 120);
    SDL_FreeSurface(picture);
}

TEST_F(SdlPlatformTest, HeadlessRunsUseNoSdlAndStillReadScripts) {
    const std::filesystem::path script = Temp("press.input");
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
    std::ofstream(script) << "1 fly 10 20\n";
    options.headless = true;
    options.inputScript = script;
    EXPECT_THROW(engine::SdlPlatform::Create(options), engine::AssetError);
}

}  // namespace
