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

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer, const SpriteRecipeLibrary& recipes, float rasterScale)
    : m_renderer(renderer) {
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    for (const std::string& name : recipes.Names()) {
        PixelImage image = SpriteRasterizer::Rasterize(*recipes.Find(name), rasterScale);
        SDL_Texture* texture = Upload(renderer, image);
        if (texture == nullptr) {
            Log::Error("Sprite '{}': cannot create its texture: {}", name, SDL_GetError());
            continue;
        }
        m_textures.emplace(name, texture);
        if (m_software) m_images.emplace(name, std::move(image));
    }
    m_placeholder = Upload(renderer, PlaceholderImage());
}

SdlSpriteTextures::~SdlSpriteTextures() {
    for (auto& [key, sized] : m_sized) SDL_DestroyTexture(sized.texture);
    for (auto& [name, texture] : m_textures) SDL_DestroyTexture(texture);
    if (m_placeholder != nullptr) SDL_DestroyTexture(m_placeholder);
}

SDL_Texture* SdlSpriteTextures::Get(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? m_placeholder : found->second;
}

SDL_Texture* SdlSpriteTextures::GetSized(std::string_view name, int width, int height) {
    const auto image = m_images.find(name);
    if (!m_software || image == m_images.end() || width <= 0 || height <= 0 ||
        (width == image->second.width() && height == image->second.height()))
        return Get(name);
    std::string key(name);
    key += ":" + std::to_string(width) + "x" + std::to_string(height);
    if (const auto found = m_sized.find(key); found != m_sized.end()) {
        found->second.lastUsed = m_frame;
        return found->second.texture;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    if (bytes > kSizedBytesCap / 4) return Get(name);
    Evict(bytes);
    const PixelImage& picture = image->second;
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.data()), picture.width(), picture.height(),
                                           32, picture.pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = nullptr;
    if (source != nullptr && scaled != nullptr && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0) {
        texture = SDL_CreateTextureFromSurface(m_renderer, scaled);
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(scaled);
    if (texture == nullptr) return Get(name);
    m_sized.emplace(std::move(key), Sized{texture, bytes, m_frame});
    m_sizedBytes += bytes;
    return texture;
}

void SdlSpriteTextures::EndFrame() {
    ++m_frame;
    std::erase_if(m_sized, [this](auto& item) {
        if (m_frame - item.second.lastUsed <= kKeepFrames) return false;
        m_sizedBytes -= item.second.bytes;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void SdlSpriteTextures::Evict(std::size_t bytesWanted) {
    while (!m_sized.empty() && m_sizedBytes + bytesWanted > kSizedBytesCap) {
        auto oldest = m_sized.begin();
        for (auto it = m_sized.begin(); it != m_sized.end(); ++it) {
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        }
        m_sizedBytes -= oldest->second.bytes;
        SDL_DestroyTexture(oldest->second.texture);
        m_sized.erase(oldest);
    }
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
