#pragma once

#include <string>

namespace Corvane::Vessik {

// A named group of pools inside one pooler asset. Authoring only: the key picker shows
// each key as "category/pool name".
struct PoolerCategory {
    std::string name;
    std::string id;
};

}  // namespace Corvane::Vessik
