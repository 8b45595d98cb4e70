#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Copies an RGBA32 picture (straight alpha) onto an RGBA32 surface at whole-pixel
// positions, inside a clip rectangle: opaque pictures row by row, others blended "over"
// with exact rounding, skipping transparent pixels. The offscreen back end draws its
// untinted upright sprites this way: SDL's own blender does one pixel at a time.
class SoftwareBlitter {
public:
    // The part of a row that is not fully transparent: pixels first to end (not included).
    struct RowSpan {
        std::uint16_t first = 0;
        std::uint16_t end = 0;
    };
    struct Source {
        const std::uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
        // One span per row, or null to copy whole rows.
        const RowSpan* rows = nullptr;
    };

    // The spans of an RGBA32 picture's rows, for Source::rows.
    static std::vector<RowSpan> VisibleSpans(const SDL_Surface* picture);

    // x, y: the picture's top-left corner on the target; clip: the part of the target
    // that may change (already inside the target).
    static void Blit(const Source& source, SDL_Surface* target, int x, int y, const SDL_Rect& clip, bool opaque);
    // One colour over area of an RGBA32 target (inside clip), blended "over" as Blit blends
    // a pixel of that colour: the backdrop a dialog dims the screen with is a full-screen
    // fill, which SDL's blender does one pixel at a time.
    static void Fill(SDL_Surface* target, const SDL_Rect& area, const SDL_Rect& clip, const std::uint8_t rgba[4]);
};

}  // namespace engine
