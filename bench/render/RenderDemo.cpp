// Shows the demo scene with the real back ends, for looking at the drawing without the
// game: a window by default, or one frame written to a PNG file with no display.
//   render_demo                                  window (close it to quit)
//   render_demo --screenshot frame.png --frames 30
//   render_demo --input drag.input               scripted pointer in the window
#include "engine/core/Application.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlPlatform.h"
#include "scenes/DemoScene.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    CLI::App cli{"Brasswing drawing demo"};
    engine::SdlPlatform::Options options;
    options.assets = BRASSWING_ASSETS;
    std::string screenshot;
    std::string input;
    int frames = 60;
    cli.add_option("--screenshot", screenshot, "write frame --frames to this PNG file, offscreen");
    cli.add_option("--frames", frames, "the frame to capture (from 1)")->check(CLI::PositiveNumber);
    cli.add_option("--input", input, "input script");
    cli.add_flag("--fullscreen", options.fullscreen, "fill the screen");
    CLI11_PARSE(cli, argc, argv);
    options.screenshotFile = screenshot;
    options.screenshotFrame = frames;
    options.inputScript = input;

    try {
        options.display = engine::DisplaySettings::Load(options.assets / "display.json");
        auto platform = engine::SdlPlatform::Create(options);
        platform->Install();
        Corvane::Brasswing::DemoScene::Build();
        engine::Application::SetTargetFrameRate(30);
        if (screenshot.empty()) {
            engine::Application::RunLoop();
            return 0;
        }
        engine::HeadlessRunner(1.0 / 30.0).RunFrames(frames);
        if (!platform->screenshotSaved()) return 1;
        std::printf("wrote %s (frame %d)\n", screenshot.c_str(), frames);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_demo: %s\n", error.what());
        return 1;
    }
}
