/*
 * Keeps each game object's cached active flag in step with its ancestors and hands creation,
 * lookup, component attachment and destruction to the World. SetActive changes the object's own
 * flag, refreshes the cache down the tree, then reports to the World. Messages go straight to the
 * object's own behaviours.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

// Newest first, so a component going away can still read the ones added before it, the
// Transform above all.
GameObject::~GameObject() {
    while (!m_components.empty()) m_components.pop_back();
}

void GameObject::SetActive(bool value) {
    if (m_activeSelf == value) return;
    // Read before the refresh below overwrites the cached flag, because the World is told the
    // earlier state.
    const bool wasActive = activeInHierarchy();
    m_activeSelf = value;
    RefreshActiveInHierarchy();
    World::Get().OnHierarchyActivationChanged(this, wasActive);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_transform != nullptr ? m_transform->parent() : nullptr;
    // Only the parent's cached flag is read, so a parent has to be refreshed before its children.
    // With m_activeSelf true under an inactive parent, the result stays false.
    const bool active = m_activeSelf && (parent == nullptr || parent->gameObject()->m_activeInHierarchy);
    if (active == m_activeInHierarchy) return;  // the descendants already agree
    m_activeInHierarchy = active;
    for (const auto& component : m_components) {
        if (auto* behaviour = component->AsBehaviour()) behaviour->m_activeAndEnabled = active && behaviour->m_enabled;
    }
    for (Transform* child : m_transform->children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetLayer(int value) {
    if (value == m_layer) return;
    m_layer = value;
    World::Get().NoteLayerChange();
}

int GameObject::sceneHandle() const { return m_transform->root()->gameObject()->m_scene; }

bool GameObject::SendMessage(std::string_view operation) {
    // The call in the loop stands to the left of ||, so every behaviour gets the message even
    // after one has handled it.
    bool handled = false;
    // A snapshot: an operation may add or remove components of this object.
    for (Behaviour* behaviour : GetComponents<Behaviour>()) handled = behaviour->CallOperation(operation) || handled;
    return handled;
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Get().FindObject([&](const GameObject& object) { return object.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return World::Get().FindObject([&](const GameObject& object) { return object.m_tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Get().FindObjects([&](const GameObject& object) { return object.m_tag == tag; });
}

void GameObject::OnDestroyRequested() { World::Get().RequestDestroy(this); }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    return World::Get().AttachComponent(this, std::move(component));
}

}  // namespace engine
