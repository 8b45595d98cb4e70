#pragma once

#include "engine/render/PixelImage.h"
#include "engine/render/SoftwareBlitter.h"
#include "engine/render/SpriteRecipeLibrary.h"

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The sprite pictures of one SDL renderer. A recipe is rasterised the first time it is
// drawn, at the size it is drawn in device pixels (in steps of √2 of the recipe's own
// size), and again only when it is drawn larger; each is kept once: as a
// texture on a GPU renderer, as a picture on a software one. Names without a recipe get
// a clearly wrong placeholder (magenta and white checks) so a missing picture is seen,
// not hidden.
// A software renderer would stretch, mirror or turn a picture anew on every draw, so
// copies at the sizes actually drawn, mirrored as drawn, are made once and kept while
// they are used; turned copies too, from the second time an angle is drawn.
// Pictures without any transparent pixel are drawn without blending.
// The recipes must outlive this object.
class SdlSpriteTextures {
public:
    // A texture to draw and whether its every pixel is opaque.
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        // For kept copies on a software renderer: where each row has visible pixels.
        const std::vector<SoftwareBlitter::RowSpan>* rows = nullptr;
    };
    // A turned copy: the texture holds the turned picture whose centre is the centre of
    // the unturned one.
    struct Turned {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        const std::vector<SoftwareBlitter::RowSpan>* rows = nullptr;
    };

    SdlSpriteTextures(SDL_Renderer* renderer, const SpriteRecipeLibrary& recipes);
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    // The texture of that name (rasterised at the recipe's size if it was not drawn yet),
    // or the placeholder.
    SDL_Texture* Get(std::string_view name);
    // A picture sharp at deviceWidth × deviceHeight pixels (GPU renderers; on a software
    // renderer, a copy of its own size).
    Picture GetFor(std::string_view name, float deviceWidth, float deviceHeight);
    // On a software renderer: the picture at exactly width × height pixels, mirrored as
    // asked; elsewhere GetFor.
    Picture GetSized(std::string_view name, int width, int height, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // On a software renderer: the sized, mirrored picture turned clockwise by angle, or
    // no texture the first time an angle is asked for (draw that one directly).
    Turned GetTurned(std::string_view name, int width, int height, SDL_RendererFlip flip, double angleClockwise);

    bool software() const { return m_software; }
    // Counts a frame; drops copies unused for a while or beyond the memory cap.
    void EndFrame();
    std::size_t sizedCopies() const { return m_sized.size(); }
    // Recipes rasterised so far.
    std::size_t rasterised() const { return m_pictures.size(); }
    // The scale of the recipe's canvas the name was last rasterised at; 0 when it was not.
    float RasterScaleOf(std::string_view name) const;
    bool Contains(std::string_view name) const { return m_recipes.Find(name) != nullptr; }

    static constexpr long kKeepFrames = 60;
    static constexpr std::size_t kSizedBytesCap = 96u * 1024u * 1024u;
    // Raster scales run from 1/4 to 8 × the recipe's canvas.
    static constexpr int kSmallestScaleStep = -4;
    static constexpr int kLargestScaleStep = 6;

    // A texture with the picture's pixels, blending unless opaque; null (and SDL's error)
    // on failure.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const PixelImage& image, bool opaque = false);

private:
    struct Rasterised {
        int scaleStep = -1;
        bool opaque = false;
        SDL_Texture* texture = nullptr;  // GPU renderers
        PixelImage image;                // software renderers
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::size_t bytes = 0;
        long lastUsed = 0;
        std::vector<SoftwareBlitter::RowSpan> rows;
    };

    // The recipe rasterised at least at that scale step; null for an unknown name.
    const Rasterised* Raster(std::string_view name, int scaleStep);
    const Copy* FindCopy(const std::string& key);
    SDL_Surface* SizedSurface(const Rasterised& raster, int width, int height, SDL_RendererFlip flip) const;
    const Copy* Keep(std::string key, SDL_Surface* surface, bool opaque);
    void Evict(std::size_t bytesWanted);

    SDL_Renderer* m_renderer;
    const SpriteRecipeLibrary& m_recipes;
    bool m_software = false;
    std::map<std::string, Rasterised, std::less<>> m_pictures;
    std::map<std::string, Copy, std::less<>> m_sized;
    // Turned copies asked for once, by key, with the frame they were asked for.
    std::map<std::string, long, std::less<>> m_turnsSeen;
    std::size_t m_sizedBytes = 0;
    long m_frame = 0;
    SDL_Texture* m_placeholder = nullptr;
};

}  // namespace engine
