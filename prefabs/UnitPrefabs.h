#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace Corvane::Brasswing {

// The units the scenes show until the units' own templates exist.
class UnitPrefabs {
public:
    // A pooled stand-in for the unit pool `key` ("unit_03"): the chicken picture of that
    // type, without its number.
    static void BuildStandIn(engine::GameObject& root, const std::string& key);
};

}  // namespace Corvane::Brasswing
