#pragma once

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteRecipeLibrary.h"

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>

namespace engine {

// One SDL texture per sprite recipe, rasterised once when the back end starts. Names
// without a recipe get a clearly wrong placeholder (magenta and white checks) so a
// missing picture is seen, not hidden. On a software renderer, which would stretch a
// picture anew on every draw, copies at the sizes actually drawn are made once and kept
// while they are used.
class SdlSpriteTextures {
public:
    SdlSpriteTextures(SDL_Renderer* renderer, const SpriteRecipeLibrary& recipes, float rasterScale = 1.0f);
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    // The texture of that name, or the placeholder.
    SDL_Texture* Get(std::string_view name) const;
    // The same picture at exactly width × height pixels when the renderer stretches in
    // software; otherwise the texture of Get.
    SDL_Texture* GetSized(std::string_view name, int width, int height);
    bool software() const { return m_software; }
    // Counts a frame; drops sized copies unused for a while or beyond the memory cap.
    void EndFrame();
    std::size_t sizedCopies() const { return m_sized.size(); }

    static constexpr long kKeepFrames = 60;
    static constexpr std::size_t kSizedBytesCap = 96u * 1024u * 1024u;
    bool Contains(std::string_view name) const { return m_textures.find(name) != m_textures.end(); }
    std::size_t size() const { return m_textures.size(); }

    // A blending texture with the picture's pixels; null (and SDL's error) on failure.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const PixelImage& image);

private:
    struct Sized {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        long lastUsed = 0;
    };

    void Evict(std::size_t bytesWanted);

    SDL_Renderer* m_renderer;
    bool m_software = false;
    std::map<std::string, SDL_Texture*, std::less<>> m_textures;
    // The rasterised pictures, kept for sized copies on a software renderer.
    std::map<std::string, PixelImage, std::less<>> m_images;
    std::map<std::string, Sized, std::less<>> m_sized;
    std::size_t m_sizedBytes = 0;
    long m_frame = 0;
    SDL_Texture* m_placeholder = nullptr;
};

}  // namespace engine
