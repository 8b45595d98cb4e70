#pragma once

#include <string>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A loaded scene: its handle (which root objects carry) and its registered name.
struct Scene {
    int handle = 0;
    std::string name;
    bool operator==(const Scene&) const = default;
};

}  // namespace engine
