#pragma once

#include "engine/core/Vector3.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Named factories that build an object tree: pools, dialogs and effects instantiate them.
// The builder receives the fresh root (named after the template) and adds components,
// children and authored fields; Awake and OnEnable run after it returns.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;
    // The registered builders, owned by the Runtime.
    using Registry = std::map<std::string, Builder, std::less<>>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    static void Clear();

    // Builds a fresh copy at a world position and z-rotation, under parent if given.
    // Returns null, with an error line, for an unregistered name.
    static GameObject* Instantiate(std::string_view name, Vector3 position = {}, float rotation = 0.0f,
                                   Transform* parent = nullptr);
};

inline GameObject* Instantiate(std::string_view name, Vector3 position = {}, float rotation = 0.0f,
                               Transform* parent = nullptr) {
    return Templates::Instantiate(name, position, rotation, parent);
}

}  // namespace engine
