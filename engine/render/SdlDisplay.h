#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Where the SDL back end draws: a window (resizable, high-DPI aware, letterboxed to a fixed
// logical resolution so that every window size shows the same world and pointer
// positions map to the same points) or an offscreen surface with SDL's software renderer,
// which needs no display at all (screenshots, tests, benchmarks).
class SdlDisplay {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    struct Options {
        Mode mode = Mode::Windowed;
        int logicalWidth = 640;
        int logicalHeight = 480;
        // Window size in screen coordinates; shrunk to fit the desktop, keeping its shape.
        int windowWidth = 640;
        int windowHeight = 480;
        std::string title = "Brasswing";
    };

    // Null with the reason in error when SDL cannot give what was asked.
    static std::unique_ptr<SdlDisplay> Open(const Options& options, std::string& error);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Window* window() const { return m_window; }
    bool offscreen() const { return m_surface != nullptr; }
    // The offscreen picture (RGBA bytes); null for a window.
    SDL_Surface* surface() const { return m_surface; }
    int logicalWidth() const { return m_logicalWidth; }
    int logicalHeight() const { return m_logicalHeight; }

    void Present();
    // Writes what was last drawn to a PNG file: the logical picture offscreen, the
    // window's real pixels in a window.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    SdlDisplay() = default;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    bool m_videoStarted = false;
    int m_logicalWidth = 0;
    int m_logicalHeight = 0;
};

}  // namespace engine
