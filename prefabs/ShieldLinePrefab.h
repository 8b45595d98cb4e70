#pragma once

#include "level/ShieldLine.h"
#include "prefabs/BoardArt.h"

namespace Corvane::Brasswing {

// The stand-in shield line just right of the shield wall, across every lane.
class ShieldLinePrefab {
public:
    static constexpr float kLineX = BoardArt::kShieldX + 0.7f;

    static ShieldLine* Build();
};

}  // namespace Corvane::Brasswing
