#include "engine/input/SdlInputSource.h"

#include "engine/core/Application.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

KeyCode FromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        // "?" is the slash key with shift on most layouts.
        case SDLK_SLASH:
        case SDLK_QUESTION:
            return KeyCode::Slash;
        default:
            return KeyCode::None;
    }
}

}  // namespace

SdlInputSource::SdlInputSource(int logicalHeight, std::unique_ptr<InputSource> replacement)
    : m_logicalHeight(logicalHeight), m_replacement(std::move(replacement)) {}

void SdlInputSource::Poll(InputState& state) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) Handle(event, state);
    if (m_replacement) m_replacement->Poll(state);
}

void SdlInputSource::Handle(const SDL_Event& event, InputState& state) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Application::Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, state);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, state);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(true, state);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(false, state);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                default:
                    break;
            }
            break;
        default:
            if (!m_replacement) HandleDevice(event, state);
            break;
    }
}

void SdlInputSource::HandleDevice(const SDL_Event& event, InputState& state) {
    const auto screen = [this](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(m_logicalHeight - y)};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) state.PointerDown(screen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) state.PointerUp(screen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            state.PointerMove(screen(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0) state.KeyDown(FromSdl(event.key.keysym.sym));
            if (event.key.keysym.sym == SDLK_BACKSPACE) state.AddText("\b");
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) state.AddText("\n");
            break;
        case SDL_KEYUP:
            state.KeyUp(FromSdl(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            state.AddText(event.text.text);
            break;
        default:
            break;
    }
}

void SdlInputSource::SetPaused(bool paused, InputState& state) {
    if (paused == m_paused) return;
    m_paused = paused;
    // Releases made while the window was away never arrive; a drag must not stick.
    if (paused) state.ReleaseAll();
    Application::NotifyPause(paused);
}

}  // namespace engine
