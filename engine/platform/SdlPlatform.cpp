#include "engine/platform/SdlPlatform.h"

#include "engine/audio/AudioBackends.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderSystem.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

// SDL's drivers that open windows nobody sees. SDL falls back to them when it finds no
// screen; asked for by name (SDL_VIDEODRIVER) they are a choice, not a missing display.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

bool DriverChosenByUser() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen != nullptr && *chosen != '\0';
}

bool EnvironmentNamesADisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

Vector2 ThroughMainCamera(Vector2 world) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        Log::Warning("Scripted input: no main camera to place world point ({}, {}); used as a screen point", world.x,
                     world.y);
        return world;
    }
    const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

// Without a screen the device is the logical picture at desktop density, the same on
// every machine so that runs without a display stay alike.
DeviceFacts FixedFacts(const SdlPlatform::Options& options) {
    DeviceFacts facts;
    facts.screenWidth = options.display.logicalWidth;
    facts.screenHeight = options.display.logicalHeight;
    facts.safeArea = {0, 0, facts.screenWidth, facts.screenHeight};
    facts.deviceName = SDL_GetPlatform();
    facts.applicationVersion = options.applicationVersion;
    return facts;
}

DeviceFacts ScreenFacts(SDL_Window* window, const SdlPlatform::Options& options) {
    DeviceFacts facts = FixedFacts(options);
    const int screen = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(screen, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        facts.screenWidth = mode.w;
        facts.screenHeight = mode.h;
    }
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(screen, &diagonal, nullptr, nullptr) == 0 && diagonal > 0.0f) facts.dpi = diagonal;
    // A desktop screen has nothing cut out of it.
    facts.safeArea = {0, 0, facts.screenWidth, facts.screenHeight};
    return facts;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    options.display.Apply();

    std::unique_ptr<InputSource> source;
    if (!options.inputScript.empty() || options.scriptedInput) {
        auto script = std::make_unique<ScriptedInputSource>();
        if (!options.inputScript.empty()) script->LoadFile(options.inputScript);
        script->SetWorldToScreen(ThroughMainCamera);
        platform->m_script = script.get();
        source = std::move(script);
    }
    if (options.replaceInput) source = options.replaceInput(std::move(source));

    const bool offscreen = !options.screenshotFile.empty();
    if (options.headless && !offscreen) {
        platform->m_drawing = std::make_unique<NullRenderSystem>();
        platform->m_services = std::make_unique<PlatformServices>(FixedFacts(options));
    } else {
        if (!SpriteCatalog::loaded()) SpriteCatalog::Load(options.assets / "sprites");
        platform->StartSdl(offscreen);
        platform->OpenDisplay(options, offscreen);
        // A window always listens to SDL for its own events (close, minimise, focus).
        if (!offscreen) source = std::make_unique<SdlInputSource>(options.display.logicalHeight, std::move(source));
    }
    platform->m_services->MakeCurrent();
    platform->m_audio = AudioBackends::Open(options.headless || options.mute || offscreen);
    AudioBackend::SetCurrent(platform->m_audio.get());
    platform->m_input = std::make_unique<InputSystem>(std::move(source));
    platform->m_systems = {platform->m_input.get(), platform->m_drawing.get()};
    return platform;
}

void SdlPlatform::StartSdl(bool offscreen) {
    if (offscreen) {
        // Nothing may need a display or a sound device in a screenshot run.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // Nothing reads SDL's events offscreen: Ctrl+C and kill must keep stopping the run
        // instead of becoming quit events nobody sees.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    m_sdlStarted = true;
}

void SdlPlatform::RefuseAScreenlessWindow() {
    // Without a display named, SDL would probe every video driver (loading and dropping
    // graphics libraries) only to fall back to one that shows nothing.
    if (!EnvironmentNamesADisplay() && !DriverChosenByUser())
        throw std::runtime_error(
            "no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so there is no screen to open a window on; use "
            "--headless or --screenshot");
    // A display named but not usable: SDL falls back to a driver that shows nothing. Found
    // out before any window is made, which would start a GL driver for its renderer.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current != nullptr ? current : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (ShowsNothing(driver) && !DriverChosenByUser())
        throw std::runtime_error("no display: SDL found no screen to open a window on (it fell back to its '" + driver +
                                 "' driver); use --headless or --screenshot");
}

void SdlPlatform::OpenDisplay(const Options& options, bool offscreen) {
    SdlDisplay::Options display;
    display.mode = offscreen ? SdlDisplay::Mode::Offscreen
                             : (options.fullscreen ? SdlDisplay::Mode::Fullscreen : SdlDisplay::Mode::Windowed);
    display.logicalWidth = options.display.logicalWidth;
    display.logicalHeight = options.display.logicalHeight;
    display.windowWidth = options.windowWidth > 0 ? options.windowWidth : options.display.logicalWidth;
    display.windowHeight = options.windowHeight > 0 ? options.windowHeight : options.display.logicalHeight;
    if (!offscreen) RefuseAScreenlessWindow();
    std::string error;
    std::unique_ptr<SdlDisplay> opened = SdlDisplay::Open(display, error);
    if (opened == nullptr) throw std::runtime_error(error);
    SDL_Window* window = opened->window();
    auto render = std::make_unique<SdlRenderSystem>(
        std::move(opened), SpriteCatalog::Recipes(),
        SdlRenderSystem::Fonts{options.display.regularFont, options.display.boldFont});
    if (offscreen) {
        render->CaptureAndQuitAt(options.screenshotFrame, options.screenshotFile);
        m_services = std::make_unique<PlatformServices>(FixedFacts(options));
    } else {
        m_services =
            std::make_unique<PlatformServices>(ScreenFacts(window, options), nullptr,
                                               [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    }
    m_render = render.get();
    m_drawing = std::move(render);
}

SdlPlatform::~SdlPlatform() {
    for (EngineSystem* system : m_systems) Application::RemoveSystem(system);
    if (AudioBackend::Current() == m_audio.get()) AudioBackend::SetCurrent(nullptr);
    m_audio.reset();
    m_drawing.reset();
    m_input.reset();
    m_services.reset();
    if (!m_sdlStarted) return;
    // SDL_Quit would also close what others opened (the sound device); only the last
    // user lets go of SDL's global state, hints such as the dummy video driver included.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlPlatform::Install() {
    for (EngineSystem* system : m_systems) Application::AddSystem(system);
}

bool SdlPlatform::screenshotSaved() const { return m_render != nullptr && m_render->captureSaved(); }

}  // namespace engine
