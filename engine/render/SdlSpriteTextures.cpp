/*
 * Turns sprite recipes into SDL textures and keeps them for later draws. Lookups go through
 * Raster, which holds one picture per name and makes it again only when a larger scale step is
 * asked for. On a GPU renderer that picture is a texture and is handed out directly. On a software
 * renderer it is pixels in memory: SizedSurface stretches and mirrors them, GetTurned may turn the
 * result, and Keep uploads it into a cache limited by age and bytes. EndFrame has to run once per
 * frame, because the ages are counted in its calls.
 */
#include "engine/render/SdlSpriteTextures.h"

#include "engine/core/Log.h"
#include "engine/render/PictureTurns.h"
#include "engine/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Turned copies are kept per sixteenth of a degree.
constexpr double kAngleSteps = 16.0;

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

// An image without pixels counts as not opaque, so that blending stays on for it.
bool Opaque(const PixelImage& image) {
    const std::uint8_t* bytes = image.data();
    const std::size_t count = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i * 4 + 3] != 255) return false;
    }
    return count > 0;
}

// The smallest step of √2 at which the recipe has at least the pixels asked for.
int ScaleStepFor(const SpriteRecipe& recipe, float deviceWidth, float deviceHeight) {
    // The axis that needs more enlargement decides. A 32 × 32 recipe drawn at 50 × 40 needs
    // 1.5625; twice its log2 is about 1.29, which rounds up to step 2, a scale of 2.
    const float needed =
        std::max(deviceWidth / static_cast<float>(recipe.width), deviceHeight / static_cast<float>(recipe.height));
    // Written as a negation so that NaN, too, ends at step 0 and does not reach the logarithm.
    if (!(needed > 0.0f)) return 0;
    // The small subtraction keeps rounding noise from costing a whole step: a need of 2, or a hair
    // above it, stays at step 2 and does not go to 3.
    const int step = static_cast<int>(std::ceil(2.0 * std::log2(static_cast<double>(needed)) - 1e-3));
    return std::clamp(step, SdlSpriteTextures::kSmallestScaleStep, SdlSpriteTextures::kLargestScaleStep);
}

// Two steps double the size: step 1 is about 1.41, step 2 is 2 and step -2 is 0.5.
float ScaleOf(int step) { return static_cast<float>(std::pow(2.0, step * 0.5)); }

// For example "ship:32x16f1" for a horizontally mirrored copy; GetTurned appends "r" and the angle
// step. The name and colon must come first, because Raster finds all copies of a name by that
// prefix.
std::string CopyKey(std::string_view name, int width, int height, SDL_RendererFlip flip) {
    std::string key(name);
    key += ':' + std::to_string(width) + 'x' + std::to_string(height) + 'f' + std::to_string(static_cast<int>(flip));
    return key;
}

}  // namespace

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer, const SpriteRecipeLibrary& recipes)
    : m_renderer(renderer), m_recipes(recipes) {
    SDL_RendererInfo info;
    // If the query fails, the renderer is treated as a GPU one.
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_placeholder = Upload(renderer, PlaceholderImage(), true);
}

// SDL_DestroyRenderer frees the textures of its renderer as well, so this object has to be
// destroyed while the renderer still exists.
SdlSpriteTextures::~SdlSpriteTextures() {
    for (auto& [key, copy] : m_sized) SDL_DestroyTexture(copy.texture);
    for (auto& [name, raster] : m_pictures) {
        if (raster.texture != nullptr) SDL_DestroyTexture(raster.texture);
    }
    if (m_placeholder != nullptr) SDL_DestroyTexture(m_placeholder);
}

const SdlSpriteTextures::Rasterised* SdlSpriteTextures::Raster(std::string_view name, int scaleStep) {
    const SpriteRecipe* recipe = m_recipes.Find(name);
    if (recipe == nullptr) return nullptr;
    auto found = m_pictures.find(name);
    // A picture at a larger step also serves smaller requests, so the step of a name only rises
    // and alternating sizes do not rasterise it again and again.
    if (found != m_pictures.end() && found->second.scaleStep >= scaleStep) return &found->second;
    if (found == m_pictures.end()) found = m_pictures.emplace(std::string(name), Rasterised{}).first;

    Rasterised& raster = found->second;
    PixelImage image = SpriteRasterizer::Rasterize(*recipe, ScaleOf(scaleStep));
    raster.scaleStep = scaleStep;
    raster.opaque = Opaque(image);
    if (m_software) {
        // Copies made from the smaller picture are less sharp than new ones will be.
        const std::string prefix = std::string(name) + ':';
        // Turned copies share the prefix and go too. The byte total is lowered along with each
        // one, since Evict relies on it. Row pointers handed out for these copies end here.
        std::erase_if(m_sized, [&](auto& item) {
            if (item.first.compare(0, prefix.size(), prefix) != 0) return false;
            m_sizedBytes -= item.second.bytes;
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
        raster.image = std::move(image);
        return &raster;
    }
    // The new texture is made before the old one is destroyed, so that a failure leaves the
    // smaller one to draw. With nothing to fall back on, the entry is erased and the next call
    // starts afresh.
    SDL_Texture* texture = Upload(m_renderer, image, raster.opaque);
    if (texture == nullptr) {
        Log::Error("Sprite '{}': cannot create its texture: {}", name, SDL_GetError());
        if (raster.texture == nullptr) {
            m_pictures.erase(found);
            return nullptr;
        }
        return &raster;
    }
    // Texture pointers returned earlier for this name are invalid from here on, so they must not
    // be held across calls that may enlarge it.
    if (raster.texture != nullptr) SDL_DestroyTexture(raster.texture);
    raster.texture = texture;
    return &raster;
}

float SdlSpriteTextures::RasterScaleOf(std::string_view name) const {
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? 0.0f : ScaleOf(found->second.scaleStep);
}

// Step 0 is only a minimum: if the name was already rasterised larger, the larger picture is
// returned. On a software renderer the texture is an unmirrored copy at that picture's own size.
SDL_Texture* SdlSpriteTextures::Get(std::string_view name) {
    const Rasterised* raster = Raster(name, 0);
    if (raster == nullptr) return m_placeholder;
    if (!m_software) return raster->texture;
    const Picture own = GetSized(name, raster->image.width(), raster->image.height());
    return own.texture != nullptr ? own.texture : m_placeholder;
}

SdlSpriteTextures::Picture SdlSpriteTextures::GetFor(std::string_view name, float deviceWidth, float deviceHeight) {
    const SpriteRecipe* recipe = m_recipes.Find(name);
    if (recipe == nullptr) return {m_placeholder, true};
    if (m_software) {
        SDL_Texture* texture = Get(name);
        // The lookup cannot miss: a texture other than the placeholder means that Raster has just
        // found or made the entry.
        return {texture, texture != m_placeholder && m_pictures.find(name)->second.opaque};
    }
    const Rasterised* raster = Raster(name, ScaleStepFor(*recipe, deviceWidth, deviceHeight));
    if (raster == nullptr) return {m_placeholder, true};
    return {raster->texture, raster->opaque};
}

// On a GPU renderer flip is not applied, so the caller has to mirror while drawing. On a software
// renderer an unknown name, an empty size or a failed copy gives a null texture, not the
// placeholder. The row pointer refers into the cached copy and lasts only until that copy is
// dropped, which a later request or EndFrame can do.
SdlSpriteTextures::Picture SdlSpriteTextures::GetSized(std::string_view name, int width, int height,
                                                       SDL_RendererFlip flip) {
    if (!m_software) return GetFor(name, static_cast<float>(width), static_cast<float>(height));
    const SpriteRecipe* recipe = m_recipes.Find(name);
    if (recipe == nullptr || width <= 0 || height <= 0) return {};
    // Raster comes before the cache lookup because it may discard this name's copies; a copy found
    // first could be destroyed while still in use.
    const Rasterised* raster =
        Raster(name, ScaleStepFor(*recipe, static_cast<float>(width), static_cast<float>(height)));
    if (raster == nullptr) return {};
    std::string key = CopyKey(name, width, height, flip);
    const bool opaque = raster->opaque;
    const Copy* copy = FindCopy(key);
    if (copy == nullptr) copy = Keep(std::move(key), SizedSurface(*raster, width, height, flip), opaque);
    if (copy == nullptr) return {nullptr, opaque};
    return {copy->texture, opaque, &copy->rows};
}

SdlSpriteTextures::Turned SdlSpriteTextures::GetTurned(std::string_view name, int width, int height,
                                                       SDL_RendererFlip flip, double angleClockwise) {
    if (!m_software) return {};
    const SpriteRecipe* recipe = m_recipes.Find(name);
    if (recipe == nullptr || width <= 0 || height <= 0) return {};
    // Nearby angles share a copy: 30.04 × 16 is 480.64, which rounds to step 481, or 30.0625
    // degrees. The picture is turned by the rounded angle, at most 1/32 degree off.
    const long angleStep = std::lround(angleClockwise * kAngleSteps);
    std::string key = CopyKey(name, width, height, flip) + 'r' + std::to_string(angleStep);
    if (const Copy* copy = FindCopy(key)) return {copy->texture, copy->width, copy->height, &copy->rows};
    // A turn seen once (a homing missile's, which changes every frame) is drawn directly.
    if (m_turnsSeen.emplace(key, m_frame).second) return {};
    // Reached on the second request for a key, which may come in the same frame as the first.
    // Forgetting the key means that once the copy is dropped, or could not be made, the angle must
    // again be asked for twice.
    m_turnsSeen.erase(key);
    const Rasterised* raster =
        Raster(name, ScaleStepFor(*recipe, static_cast<float>(width), static_cast<float>(height)));
    if (raster == nullptr) return {};
    SDL_Surface* upright = SizedSurface(*raster, width, height, flip);
    if (upright == nullptr) return {};
    SDL_Surface* turned = PictureTurns::Turn(upright, static_cast<double>(angleStep) / kAngleSteps);
    SDL_FreeSurface(upright);
    // Blending stays on even for an opaque picture, since a turned rectangle generally leaves the
    // corners of its bounds uncovered. Keep frees the turned surface.
    const Copy* copy = Keep(std::move(key), turned, false);
    if (copy == nullptr) return {};
    return {copy->texture, copy->width, copy->height, &copy->rows};
}

const SdlSpriteTextures::Copy* SdlSpriteTextures::FindCopy(const std::string& key) {
    const auto found = m_sized.find(key);
    if (found == m_sized.end()) return nullptr;
    // Marks the copy as used in this frame, which both EndFrame and Evict go by.
    found->second.lastUsed = m_frame;
    return &found->second;
}

SDL_Surface* SdlSpriteTextures::SizedSurface(const Rasterised& raster, int width, int height,
                                             SDL_RendererFlip flip) const {
    // One copy may take at most a quarter of the cap, 24 MiB: 2508 × 2508 pixels still fit, 2509 ×
    // 2509 do not. The size is checked before the surface is allocated.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    if (bytes > kSizedBytesCap / 4) return nullptr;
    const PixelImage& picture = raster.image;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (sized == nullptr) return nullptr;
    if (width == picture.width() && height == picture.height()) {
        // Copied row by row, because SDL may pad the rows of its surface.
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<std::uint8_t*>(sized->pixels) + y * sized->pitch,
                        picture.data() + y * picture.pitch(), static_cast<std::size_t>(picture.pitch()));
    } else {
        // This surface only borrows the picture's pixels, which the stretch reads but does not
        // write; freeing it leaves them alone.
        SDL_Surface* source =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.data()), picture.width(),
                                               picture.height(), 32, picture.pitch(), SDL_PIXELFORMAT_RGBA32);
        const bool stretched = source != nullptr && SDL_SoftStretchLinear(source, nullptr, sized, nullptr) == 0;
        SDL_FreeSurface(source);
        if (!stretched) {
            SDL_FreeSurface(sized);
            return nullptr;
        }
    }
    PictureTurns::Mirror(sized, (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0);
    return sized;
}

// Takes over the surface and frees it on every path; a null one passes through as null, so callers
// need not check the step before. The key must not be in the cache yet: replacing an entry would
// leave its bytes in the total and its texture undestroyed. Callers ensure this by looking it up
// first.
const SdlSpriteTextures::Copy* SdlSpriteTextures::Keep(std::string key, SDL_Surface* surface, bool opaque) {
    if (surface == nullptr) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4u;
    Evict(bytes);
    // Streaming, so that the offscreen back end can read the pixels back without a copy.
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    // The spans are read from the surface's pixels, so they have to be taken before it is freed.
    Copy copy{texture, surface->w, surface->h, bytes, m_frame, SoftwareBlitter::VisibleSpans(surface)};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    m_sizedBytes += bytes;
    return &m_sized.insert_or_assign(std::move(key), std::move(copy)).first->second;
}

// A copy last used in frame 100 survives until the counter reaches 161. A turn seen once is
// forgotten after the same wait, so two requests far apart do not earn a copy.
void SdlSpriteTextures::EndFrame() {
    ++m_frame;
    std::erase_if(m_sized, [this](auto& item) {
        if (m_frame - item.second.lastUsed <= kKeepFrames) return false;
        m_sizedBytes -= item.second.bytes;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
    std::erase_if(m_turnsSeen, [this](const auto& item) { return m_frame - item.second > kKeepFrames; });
}

// Drops the least recently used copies until the new one fits; on a tie the first in key order
// goes. Copies used in the current frame are not exempt. If the request alone exceeds the cap, the
// loop ends with an empty cache.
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

SDL_Texture* SdlSpriteTextures::Upload(SDL_Renderer* renderer, const PixelImage& image, bool opaque) {
    if (image.empty()) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.data(), image.pitch());
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
