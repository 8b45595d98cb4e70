/*
 * Keeps named builder functions in a registry held by the current Runtime and runs one of them on
 * a fresh object for each copy requested. The construction scope stays open until Instantiate
 * returns, so the new behaviours wake with parent, position and rotation already set.
 */
#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace engine {
namespace {
Templates::Registry& Builders() { return Runtime::Current().templates(); }
}  // namespace

void Templates::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Builders().find(name) != Builders().end(); }

void Templates::Clear() { Builders().clear(); }

GameObject* Templates::Instantiate(std::string_view name, Vector3 position, float rotation, Transform* parent) {
    auto found = Builders().find(name);
    if (found == Builders().end()) {
        Log::Error("Template '{}' is not registered; nothing was instantiated", name);
        return nullptr;
    }
    const Builder builder = found->second;  // the builder may register more templates
    ConstructionScope construction;
    GameObject* root = GameObject::Create(std::string(name));
    // Parented before the placement below, since SetPosition and SetRotation convert world values
    // through the parent.
    if (parent != nullptr) root->transform()->SetParent(parent, false);
    builder(*root);
    // Set after the builder, so these override any root position or rotation it chose; its scale
    // stays.
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    return root;
}

}  // namespace engine
