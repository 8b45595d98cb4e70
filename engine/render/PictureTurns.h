#pragma once

#include <SDL.h>

namespace engine {

// Mirrored and turned copies of RGBA32 pictures (straight alpha), made once and kept by
// the software back end: drawing them is a plain copy, where drawing a turned picture
// directly costs two textured triangles on every call.
class PictureTurns {
public:
    // Mirrors the picture in place.
    static void Mirror(SDL_Surface* picture, bool horizontally, bool vertically);
    // A new RGBA32 picture of the source turned clockwise (y down) by angle degrees about
    // its centre, in the smallest box that holds it, transparent around it; null when
    // SDL cannot make the surface. The box's centre is the source's centre.
    static SDL_Surface* Turn(const SDL_Surface* source, double angleClockwise);
};

}  // namespace engine
