#pragma once

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteRecipe.h"

namespace engine {

// Turns a sprite recipe into pixels. Every shape is measured by its signed distance to
// the sample point, which gives smooth one-pixel edges, outlines centred on the edge and
// feathered glows without supersampling. Transparent pixels take the colour of their
// opaque neighbours so that filtered scaling leaves no dark fringe.
class SpriteRasterizer {
public:
    // scale > 1 rasterises a larger texture for sharp drawing on dense screens; the result
    // is round(width × scale) by round(height × scale) pixels.
    static PixelImage Rasterize(const SpriteRecipe& recipe, float scale = 1.0f);

    // Signed distance in the shape's own units from p (shape coordinates) to the shape's
    // edge: negative inside.
    static float SignedDistance(const RecipeShape& shape, RecipeShape::Point p);
};

}  // namespace engine
