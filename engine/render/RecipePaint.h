#pragma once

#include "engine/core/Color.h"

namespace engine {

// How a recipe shape is filled: nothing, one colour, or a two-colour gradient laid across
// the shape's own bounding box (vertical runs top to bottom, horizontal left to right,
// radial from the focus outwards to the box's half size).
struct RecipePaint {
    enum class Kind { None, Solid, Vertical, Horizontal, Radial };

    Kind kind = Kind::None;
    Color from = Color::white();
    Color to = Color::white();
    // Radial focus inside the box: (0, 0) is the top-left corner, (1, 1) the bottom-right.
    float focusX = 0.5f;
    float focusY = 0.5f;

    static RecipePaint Solid(Color color) { return {Kind::Solid, color, color, 0.5f, 0.5f}; }
    bool visible() const { return kind != Kind::None; }
};

}  // namespace engine
