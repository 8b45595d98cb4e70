#pragma once

#include "engine/render/RecipeShape.h"

#include <string>
#include <vector>

namespace engine {

// A procedural picture: a canvas size, a pivot, and the shapes drawn on it in order (later
// shapes cover earlier ones). Read from assets/sprites/*.json by SpriteRecipeReader and
// rasterised once at start-up by SpriteRasterizer.
struct SpriteRecipe {
    std::string name;
    int width = 0;
    int height = 0;
    // The sprite's anchor as a fraction of the canvas, (0, 0) top-left, (0.5, 0.5) centre.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    // Canvas pixels per world unit: a 100-pixel canvas is one world unit wide at 100.
    float pixelsPerUnit = 100.0f;
    std::vector<RecipeShape> shapes;
};

}  // namespace engine
