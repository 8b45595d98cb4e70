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
// missing picture is seen, not hidden.
class SdlSpriteTextures {
public:
    SdlSpriteTextures(SDL_Renderer* renderer, const SpriteRecipeLibrary& recipes, float rasterScale = 1.0f);
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    // The texture of that name, or the placeholder.
    SDL_Texture* Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return m_textures.find(name) != m_textures.end(); }
    std::size_t size() const { return m_textures.size(); }

    // A blending texture with the picture's pixels; null (and SDL's error) on failure.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const PixelImage& image);

private:
    std::map<std::string, SDL_Texture*, std::less<>> m_textures;
    SDL_Texture* m_placeholder = nullptr;
};

}  // namespace engine
