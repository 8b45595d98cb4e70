#pragma once

#include "engine/core/Vector2.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Text pictures made with SDL2_ttf, kept while they are in use: a label that shows the
// same text every frame is rendered once. Glyphs are rendered white and tinted when
// drawn, so one picture serves every colour. Pictures unused for a while are dropped.
class SdlTextCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // The fonts are opened at each size on demand; a font that cannot be opened makes
    // every Get return null (with one error line).
    SdlTextCache(SDL_Renderer* renderer, std::filesystem::path regularFont, std::filesystem::path boldFont);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The text at that pixel size; outline > 0 gives the glyphs grown by that many pixels
    // (drawn beneath the plain picture as a border). Null for empty text or a font error.
    const Picture* Get(std::string_view utf8, int pixelSize, bool bold, int outline = 0);
    // Size the text would have at that pixel size.
    Vector2 Measure(std::string_view utf8, int pixelSize, bool bold);

    // Counts a frame and drops pictures and fonts not used for kKeepFrames frames.
    void EndFrame();
    std::size_t size() const { return m_pictures.size(); }
    // Fonts open at some size (each holds its own glyph cache).
    std::size_t openFonts() const { return m_fonts.size(); }
    // Pictures made since the start (a steady scene stops adding to it).
    long rendered() const { return m_rendered; }

    static constexpr int kKeepFrames = 120;
    static constexpr int kMinimumSize = 4;
    static constexpr int kMaximumSize = 256;

private:
    struct Entry {
        Picture picture;
        long lastUsed = 0;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        long lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold, int outline);

    SDL_Renderer* m_renderer;
    std::filesystem::path m_regularFont;
    std::filesystem::path m_boldFont;
    bool m_ttfStarted = false;
    bool m_fontFailed = false;
    std::map<long, OpenFont> m_fonts;
    std::map<std::string, Entry, std::less<>> m_pictures;
    long m_frame = 0;
    long m_rendered = 0;
};

}  // namespace engine
