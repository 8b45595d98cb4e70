/*
 * Renders strings to textures with SDL_ttf and caches both the textures and the opened fonts. Get
 * looks for a finished picture first and asks Font for a font only on a miss, while Measure goes
 * to Font directly. Both caches are stamped with a frame counter that EndFrame advances, so it has
 * to run once per frame for unused entries to be dropped. A font failure sets a flag that stops
 * further fonts from being used.
 */
#include "engine/render/SdlTextCache.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

// For example "24b0:Score" for bold text of size 24 without outline. The text comes last, so
// colons or digits in it cannot make two keys collide.
std::string KeyOf(std::string_view utf8, int pixelSize, bool bold, int outline) {
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(outline) + ":";
    key += utf8;
    return key;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::filesystem::path regularFont, std::filesystem::path boldFont)
    : m_renderer(renderer), m_regularFont(std::move(regularFont)), m_boldFont(std::move(boldFont)) {
    m_ttfStarted = TTF_Init() == 0;
    if (!m_ttfStarted) {
        Log::Error("Text: cannot start SDL_ttf: {}", TTF_GetError());
        m_fontFailed = true;
    }
}

// Fonts have to be closed before TTF_Quit, and the textures destroyed while their renderer still
// exists.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : m_pictures) SDL_DestroyTexture(entry.picture.texture);
    for (auto& [key, open] : m_fonts) TTF_CloseFont(open.font);
    if (m_ttfStarted) TTF_Quit();
}

const SdlTextCache::Picture* SdlTextCache::Get(std::string_view utf8, int pixelSize, bool bold, int outline) {
    if (utf8.empty()) return nullptr;
    // Clamped before the key is built, so sizes 300 and 400 share the one picture of size 256.
    pixelSize = std::clamp(pixelSize, kMinimumSize, kMaximumSize);
    const std::string key = KeyOf(utf8, pixelSize, bold, outline);
    if (const auto found = m_pictures.find(key); found != m_pictures.end()) {
        // Only the picture is marked as used, not its font. A font whose texts are all cached may
        // be closed in the meantime and is opened again for the next new text.
        found->second.lastUsed = m_frame;
        return &found->second.picture;
    }
    TTF_Font* font = Font(pixelSize, bold, outline);
    if (font == nullptr) return nullptr;
    const std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        Log::Warning("Text: cannot render \"{}\": {}", text, TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    const Picture picture{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++m_rendered;
    // The pointer stays valid until EndFrame drops the entry, as std::map does not move its
    // elements.
    return &m_pictures.emplace(key, Entry{picture, m_frame}).first->second.picture;
}

Vector2 SdlTextCache::Measure(std::string_view utf8, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, kMinimumSize, kMaximumSize);
    TTF_Font* font = Font(pixelSize, bold, 0);
    // Without text or font the width is 0, and the height is the clamped pixel size in place of a
    // real line height.
    if (font == nullptr || utf8.empty()) return {0.0f, static_cast<float>(pixelSize)};
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlTextCache::EndFrame() {
    ++m_frame;
    std::erase_if(m_pictures, [this](auto& item) {
        if (m_frame - item.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(item.second.picture.texture);
        return true;
    });
    // A font at a large size holds megabytes of glyphs; sizes come and go as labels
    // grow, shrink or the window is resized.
    std::erase_if(m_fonts, [this](auto& item) {
        if (m_frame - item.second.lastUsed <= kKeepFrames) return false;
        TTF_CloseFont(item.second.font);
        return true;
    });
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold, int outline) {
    if (m_fontFailed) return nullptr;
    // Size, outline and weight are packed into one number: bold 24 with outline 2 gives 24 × 65536
    // + 4 + 1 = 1572869. The outline has to stay within 0 to 32767 or it would run into the size.
    // It is part of the key because SDL_ttf stores the outline in the font itself.
    const long key = (static_cast<long>(pixelSize) << 16) | (static_cast<long>(outline) << 1) | (bold ? 1 : 0);
    if (const auto found = m_fonts.find(key); found != m_fonts.end()) {
        found->second.lastUsed = m_frame;
        return found->second.font;
    }
    const std::filesystem::path& file = bold ? m_boldFont : m_regularFont;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (font == nullptr) {
        Log::Error("Text: cannot open the font {}: {}", file.string(), TTF_GetError());
        // A failure of either file stops both weights for good; Get still returns pictures already
        // cached.
        m_fontFailed = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    m_fonts.emplace(key, OpenFont{font, m_frame});
    return font;
}

}  // namespace engine
