#pragma once

#include <string>
#include <vector>

namespace Corvane::Brasswing {

// The levels in play order: the name of each level's wave-controller template. The index
// is the level id.
class LevelManagerSO {
public:
    std::vector<std::string> waveControllers;
};

}  // namespace Corvane::Brasswing
