#include "engine/render/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderSystem.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr int kLogicalWidth = 540;
constexpr int kLogicalHeight = 960;

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    Camera::SetScreenSize(kLogicalWidth, kLogicalHeight);

    std::unique_ptr<InputSource> source;
    if (!options.inputScript.empty()) {
        auto script = std::make_unique<ScriptedInputSource>();
        script->LoadFile(options.inputScript);
        platform->m_script = script.get();
        source = std::move(script);
    }

    const bool offscreen = !options.screenshotFile.empty();
    if (options.headless && !offscreen) {
        platform->m_drawing = std::make_unique<NullRenderSystem>();
    } else {
        if (!SpriteCatalog::loaded()) SpriteCatalog::Load(options.assets / "sprites");
        if (offscreen) {
            // Nothing may need a display or a sound device in a screenshot run.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            // Nothing reads SDL's events offscreen: Ctrl+C and kill must keep stopping
            // the run instead of becoming quit events nobody sees.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_Init(SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
        platform->m_sdlStarted = true;
        SdlDisplay::Options display;
        display.mode = offscreen ? SdlDisplay::Mode::Offscreen
                                 : (options.fullscreen ? SdlDisplay::Mode::Fullscreen : SdlDisplay::Mode::Windowed);
        display.logicalWidth = kLogicalWidth;
        display.logicalHeight = kLogicalHeight;
        display.windowWidth = options.windowWidth;
        display.windowHeight = options.windowHeight;
        std::string error;
        std::unique_ptr<SdlDisplay> opened = SdlDisplay::Open(display, error);
        if (opened == nullptr) throw std::runtime_error(error);
        auto render = std::make_unique<SdlRenderSystem>(std::move(opened), SpriteCatalog::Recipes(),
                                                        SdlRenderSystem::Fonts{options.regularFont, options.boldFont});
        if (offscreen) render->CaptureAndQuitAt(options.screenshotFrame, options.screenshotFile);
        platform->m_render = render.get();
        platform->m_drawing = std::move(render);
        // A window always listens to SDL for its own events (close, minimise, focus).
        if (!offscreen) source = std::make_unique<SdlInputSource>(kLogicalHeight, std::move(source));
    }
    platform->m_input = std::make_unique<InputSystem>(std::move(source));
    platform->m_systems = {platform->m_input.get(), platform->m_drawing.get()};
    return platform;
}

SdlPlatform::~SdlPlatform() {
    for (EngineSystem* system : m_systems) Application::RemoveSystem(system);
    m_drawing.reset();
    m_input.reset();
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
