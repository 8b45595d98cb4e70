#pragma once

#include "data/CatalogAssets.h"
#include "framework/ObjectPooler.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// Registers a stand-in template for every pool whose template the game does not build yet:
// enemies of the catalog walk at their authored speed, units show their picture. A template
// already registered is left as it is.
class StandInTemplates {
public:
    // Walking speed of an enemy whose authored speed is not above 0.
    static constexpr float kFallbackSpeed = 1.0f;

    static void Register(const std::vector<std::shared_ptr<Vessik::ObjectPooler>>& poolers,
                         const CatalogAssets& catalog);
};

}  // namespace Corvane::Brasswing
