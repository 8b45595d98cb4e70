#pragma once

#include "engine/core/StateHash.h"

namespace test {

// The runtime's state fingerprint, under the name the tests have always used.
using StateHash = engine::StateHash;

}  // namespace test
