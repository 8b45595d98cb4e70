#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>

namespace Corvane::Vessik {

// One authored pool: the copies of one template, handed out by their key.
struct Pool {
    // Display name.
    std::string poolName;
    // The key callers ask for; unique within its pooler asset.
    std::string id;
    // Name of the engine template the copies are built from; empty when missing.
    std::string templateObject;
    // Where the pre-created copies are placed; the scene root when empty. Set by the
    // scene that owns the manager, never read from a file.
    engine::Ref<engine::Transform> startingParent;
    // How many copies are made at start-up.
    int startingQuantity = 10;
    // The id of one of the asset's categories (authoring only).
    std::string category;
};

}  // namespace Corvane::Vessik
