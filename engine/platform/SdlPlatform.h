#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/platform/PlatformServices.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class InputSystem;
class SdlRenderSystem;

// SDL's lifetime and the back ends for one run of the game, picked from its
// command-line choices:
//   - a window (or full screen) with SDL input, drawing and window notifications;
//   - a screenshot run: the offscreen software renderer, frame N written to a PNG file,
//     then quit — no display needed;
//   - headless: null drawing, no SDL at all.
// Sound goes to the machine's device only in a window that is not muted; headless,
// muted and screenshot runs never open one and play through the null back end (as does a
// machine without a sound device, after one warning).
// A script file (--input) replaces the pointer, keys and text in every mode (a window
// still hears its own close, minimise and focus events); its world points are placed
// through the main camera. The game's display settings (logical size, sorting layers,
// fonts) are applied in every mode, and the device services are made current.
//   SdlPlatform::Options options;
//   options.display = DisplaySettings::Load(assets / "display.json");
//   options.screenshotFile = "frame.png"; options.screenshotFrame = 60;
//   auto platform = SdlPlatform::Create(options);   // throws on bad assets or no SDL
//   platform->Install();                             // adds its systems to Application
class SdlPlatform {
public:
    struct Options {
        bool headless = false;
        // Never open a sound device.
        bool mute = false;
        bool fullscreen = false;
        // Window size in screen pixels; 0 takes the logical size.
        int windowWidth = 0;
        int windowHeight = 0;
        // Non-empty: render offscreen and write the screenshotFrame-th frame that shows a
        // scene (from 1) there.
        std::filesystem::path screenshotFile;
        int screenshotFrame = 1;
        // Non-empty: scripted input from this file instead of the SDL source.
        std::filesystem::path inputScript;
        // A scripted source even without a file, for a player the program itself drives.
        bool scriptedInput = false;
        // Given the pointer-and-keys source chosen above (null when none), returns the one
        // to use instead: a replay feeds recorded input this way. A window still hears its
        // own events around it.
        std::function<std::unique_ptr<InputSource>(std::unique_ptr<InputSource>)> replaceInput;
        // The assets folder; sprite recipes are read from its "sprites" folder unless the
        // sprite catalog is already loaded.
        std::filesystem::path assets = "assets";
        DisplaySettings display;
        std::string applicationVersion;
    };

    // Throws AssetError for a bad sprite recipe or input script, std::runtime_error when
    // SDL cannot open what was asked; a window that could only be opened unseen (no
    // display: SDL fell back to a driver that shows nothing) is refused with a message
    // starting "no display".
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
    PlatformServices& services() { return *m_services; }
    // The run's audio back end, current while the platform lives.
    AudioBackend& audio() const { return *m_audio; }

private:
    SdlPlatform() = default;

    void StartSdl(bool offscreen);
    // Throws "no display ..." when no display is named, or SDL would put a window on a
    // driver that shows nothing.
    static void RefuseAScreenlessWindow();
    void OpenDisplay(const Options& options, bool offscreen);
    void DescribeDevice(const Options& options);

    std::unique_ptr<PlatformServices> m_services;
    std::unique_ptr<AudioBackend> m_audio;
    std::unique_ptr<InputSystem> m_input;
    std::unique_ptr<EngineSystem> m_drawing;
    SdlRenderSystem* m_render = nullptr;
    ScriptedInputSource* m_script = nullptr;
    std::vector<EngineSystem*> m_systems;
    bool m_sdlStarted = false;
};

}  // namespace engine
