#include "engine/render/SdlSpriteTextures.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRasterizer.h"

namespace engine {
namespace {

PixelImage PlaceholderImage() {
    PixelImage image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            image.Set(x, y, magenta ? PixelImage::Pixel{255, 0, 255, 255} : PixelImage::Pixel{255, 255, 255, 255});
        }
    }
    return image;
}

}  // namespace

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer, const SpriteRecipeLibrary& recipes, float rasterScale) {
    for (const std::string& name : recipes.Names()) {
        SDL_Texture* texture = Upload(renderer, SpriteRasterizer::Rasterize(*recipes.Find(name), rasterScale));
        if (texture == nullptr) {
            Log::Error("Sprite '{}': cannot create its texture: {}", name, SDL_GetError());
            continue;
        }
        m_textures.emplace(name, texture);
    }
    m_placeholder = Upload(renderer, PlaceholderImage());
}

SdlSpriteTextures::~SdlSpriteTextures() {
    for (auto& [name, texture] : m_textures) SDL_DestroyTexture(texture);
    if (m_placeholder != nullptr) SDL_DestroyTexture(m_placeholder);
}

SDL_Texture* SdlSpriteTextures::Get(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? m_placeholder : found->second;
}

SDL_Texture* SdlSpriteTextures::Upload(SDL_Renderer* renderer, const PixelImage& image) {
    if (image.empty()) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.data(), image.pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
