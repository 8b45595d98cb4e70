#pragma once

#include "framework/PoolerTarget.h"

namespace Corvane::Vessik {

// Marks a text field of a component as a pool key of one target, so that authoring tools
// can offer the keys of that target instead of free text. No effect at run time.
struct PoolerKeysAttribute {
    PoolerTarget target = PoolerTarget::NONE;
};

}  // namespace Corvane::Vessik
