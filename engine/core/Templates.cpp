#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

void Templates::Clear() { Registry().clear(); }

GameObject* Templates::Instantiate(std::string_view name, Vector3 position, float rotation, Transform* parent) {
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        Log::Error("Template '{}' is not registered; nothing was instantiated", name);
        return nullptr;
    }
    const Builder builder = found->second;  // the builder may register more templates
    ConstructionScope construction;
    GameObject* root = GameObject::Create(std::string(name));
    if (parent != nullptr) root->transform()->SetParent(parent, false);
    builder(*root);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    return root;
}

}  // namespace engine
