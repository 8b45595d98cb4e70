/*
 * Opens the surface or window that SDL draws on, shows finished frames and saves them as PNG. Open
 * builds the object step by step and returns null with a reason as soon as one step fails; the
 * destructor then releases whatever had been made by that point. Offscreen drawing lands in a
 * plain memory surface, so there is nothing to present and saving reads that surface as it is.
 * With a window, saving reads the pixels back from the renderer into a temporary surface first.
 */
#include "engine/render/SdlDisplay.h"

#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

// Keeps the window inside the usable desktop (minus a margin), with the same shape.
void FitToDesktop(int& width, int& height) {
    // The smaller of the two ratios decides, so both sides shrink by one factor. A 540x960 window
    // on a usable area of 1366x768 gives min(2.40, 0.736), hence 397x706. A factor of 1 or more
    // changes nothing: windows are never enlarged. If the bounds cannot be read, the requested
    // size stands.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double room = std::min(usable.w * 0.95 / width, usable.h * 0.92 / height);
    if (room >= 1.0) return;
    width = std::max(1, static_cast<int>(width * room));
    height = std::max(1, static_cast<int>(height * room));
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const Options& options, std::string& error) {
    std::unique_ptr<SdlDisplay> display(new SdlDisplay());
    display->m_logicalWidth = std::max(1, options.logicalWidth);
    display->m_logicalHeight = std::max(1, options.logicalHeight);
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made on the renderer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    // This branch returns before the video subsystem is started, so m_videoStarted stays false and
    // the destructor does not quit what was never begun.
    if (options.mode == Mode::Offscreen) {
        display->m_surface = SDL_CreateRGBSurfaceWithFormat(0, display->m_logicalWidth, display->m_logicalHeight, 32,
                                                            SDL_PIXELFORMAT_RGBA32);
        if (display->m_surface == nullptr) {
            error = std::string("cannot create the offscreen surface: ") + SDL_GetError();
            return nullptr;
        }
        display->m_renderer = SDL_CreateSoftwareRenderer(display->m_surface);
        if (display->m_renderer == nullptr) {
            error = std::string("cannot create the software renderer: ") + SDL_GetError();
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(display->m_renderer, SDL_BLENDMODE_BLEND);
        return display;
    }

    // Sharp on dense screens: ask for real pixels (Windows needs its own hint for that).
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Recorded at once, so that a failure further down still balances the start with a quit in the
    // destructor.
    display->m_videoStarted = true;
    int width = std::max(1, options.windowWidth);
    int height = std::max(1, options.windowHeight);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == Mode::Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else {
        FitToDesktop(width, height);
    }
    display->m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (display->m_window == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    display->m_renderer = SDL_CreateRenderer(display->m_window, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer the window still opens, drawn by SDL's software one.
    if (display->m_renderer == nullptr)
        display->m_renderer = SDL_CreateRenderer(display->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (display->m_renderer == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(display->m_renderer, display->m_logicalWidth, display->m_logicalHeight);
    SDL_SetRenderDrawBlendMode(display->m_renderer, SDL_BLENDMODE_BLEND);
    return display;
}

SdlDisplay::~SdlDisplay() {
    // The renderer goes first because it draws on the window or the surface; the video subsystem
    // goes last because the window depends on it.
    if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    if (m_surface != nullptr) SDL_FreeSurface(m_surface);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlDisplay::Present() {
    if (m_window != nullptr) SDL_RenderPresent(m_renderer);
}

bool SdlDisplay::SavePng(const std::filesystem::path& file, std::string& error) const {
    SDL_Surface* picture = nullptr;
    bool owned = false;
    if (m_surface != nullptr) {
        picture = m_surface;
    } else {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(m_renderer, &width, &height);
        picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // Only a surface made here may be freed below; the offscreen one belongs to the display.
        owned = picture != nullptr;
        // Reading the whole output, letterbox included, needs the logical scaling off.
        SDL_RenderSetLogicalSize(m_renderer, 0, 0);
        const int read = picture == nullptr ? -1
                                            : SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                                   picture->pixels, picture->pitch);
        // Restored before the result is checked, so a failed read also leaves later frames with
        // their logical scaling.
        SDL_RenderSetLogicalSize(m_renderer, m_logicalWidth, m_logicalHeight);
        if (read != 0) {
            error = std::string("cannot read the window's pixels: ") + SDL_GetError();
            if (owned) SDL_FreeSurface(picture);
            return false;
        }
    }
    const bool saved = Screenshot::WritePng(picture, file, error);
    if (owned) SDL_FreeSurface(picture);
    return saved;
}

}  // namespace engine
