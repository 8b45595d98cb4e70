#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/ScriptedInputSource.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class InputSystem;
class SdlRenderSystem;

// Picks and builds the back ends for one run of the game from its command-line choices:
//   - a window (or full screen) with SDL input, drawing and window notifications;
//   - a screenshot run: the offscreen software renderer, frame N written to a PNG file,
//     then quit — no display needed;
//   - headless: null drawing, no SDL at all.
// A script file (--input) replaces the pointer, keys and text in every mode (a window
// still hears its own close, minimise and focus events).
//   SdlPlatform::Options options;
//   options.screenshotFile = "frame.png"; options.screenshotFrame = 60;
//   auto platform = SdlPlatform::Create(options);   // throws on bad assets or no SDL
//   platform->Install();                             // adds its systems to Application
class SdlPlatform {
public:
    struct Options {
        bool headless = false;
        bool fullscreen = false;
        int windowWidth = 540;
        int windowHeight = 960;
        // Non-empty: render offscreen and write frame screenshotFrame (from 1) there.
        std::filesystem::path screenshotFile;
        int screenshotFrame = 1;
        // Non-empty: scripted input from this file instead of the SDL source.
        std::filesystem::path inputScript;
        // The assets folder; sprite recipes are read from its "sprites" folder unless the
        // sprite catalog is already loaded.
        std::filesystem::path assets = "assets";
        std::filesystem::path regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        std::filesystem::path boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    };

    // Throws AssetError for a bad sprite recipe or input script, std::runtime_error when
    // SDL cannot open what was asked.
    static std::unique_ptr<SdlPlatform> Create(const Options& options);
    // Removes its systems from the application.
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Adds the systems to the application, input first.
    void Install();
    const std::vector<EngineSystem*>& systems() const { return m_systems; }

    // The scripted source when a script was given (tests may add steps), else null.
    ScriptedInputSource* script() const { return m_script; }
    // The SDL drawing back end, null when headless.
    SdlRenderSystem* renderSystem() const { return m_render; }
    // For a screenshot run: whether the picture was written.
    bool screenshotSaved() const;

private:
    SdlPlatform() = default;

    std::unique_ptr<InputSystem> m_input;
    std::unique_ptr<EngineSystem> m_drawing;
    SdlRenderSystem* m_render = nullptr;
    ScriptedInputSource* m_script = nullptr;
    std::vector<EngineSystem*> m_systems;
    bool m_sdlStarted = false;
};

}  // namespace engine
