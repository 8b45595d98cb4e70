#pragma once

#include "engine/core/Runtime.h"

#include <memory>

namespace Corvane::Brasswing {

// The Runtime the game plays on: the engine modules its scenes use and the game's own
// process-wide state (game, wave and board states, combat's and progression's seams). The app, the scene
// tests and the benchmarks make theirs here, so they cannot drift apart.
class GameRuntime {
public:
    static std::unique_ptr<engine::Runtime> Create();
    static void Install(engine::Runtime& runtime);
};

}  // namespace Corvane::Brasswing
