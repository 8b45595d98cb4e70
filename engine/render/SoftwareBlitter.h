#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine {

// Copies an RGBA32 picture (straight alpha) onto an RGBA32 surface at whole-pixel
// positions, inside a clip rectangle: opaque pictures row by row, others blended "over"
// with exact rounding, skipping transparent pixels. The offscreen back end draws its
// untinted upright sprites this way: SDL's own blender does one pixel at a time.
class SoftwareBlitter {
public:
    struct Source {
        const std::uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
    };

    // x, y: the picture's top-left corner on the target; clip: the part of the target
    // that may change (already inside the target).
    static void Blit(const Source& source, SDL_Surface* target, int x, int y, const SDL_Rect& clip, bool opaque);
};

}  // namespace engine
