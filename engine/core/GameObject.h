#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A node of the scene: a name, a tag, a physics layer, an active flag, a Transform and a
// list of components. Created active, in the active scene (or the scene being built).
class GameObject final : public Object {
public:
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return m_transform; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            static_cast<Behaviour&>(*component).m_phases = Behaviour::PhasesOf<T>();
        }
        return static_cast<T*>(Attach(std::move(component)));
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = As<T>(component.get())) return match;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : m_components) {
            if (auto* match = As<T>(component.get())) found.push_back(match);
        }
        return found;
    }

    // Searches this object, then its descendants depth first. Inactive objects are skipped
    // unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : m_transform->children()) {
            if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* step = m_transform; step != nullptr; step = step->parent()) {
            if (T* found = step->gameObject()->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    void SetActive(bool value);
    bool activeSelf() const { return m_activeSelf; }
    // Cached: kept up to date by SetActive and by re-parenting.
    bool activeInHierarchy() const { return m_activeInHierarchy; }

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string value) { m_tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return m_tag == value; }
    int layer() const { return m_layer; }
    void SetLayer(int value);

    // The scene the object belongs to (kept by its root).
    int sceneHandle() const;

    // Calls the operation of that name on every behaviour of this object that registered
    // it; returns whether any did.
    bool SendMessage(std::string_view operation);

    // The first active object with that name / tag, in creation order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

protected:
    void OnDestroyRequested() override;

private:
    template <typename T>
    static T* As(Component* component) {
        if constexpr (std::is_same_v<T, Behaviour>)
            return component->AsBehaviour();
        else
            return dynamic_cast<T*>(component);
    }

    friend class World;
    friend class Transform;
    GameObject() = default;
    // Recomputes the cached flag from the parent's, and below wherever it changed.
    void RefreshActiveInHierarchy();
    Component* Attach(std::unique_ptr<Component> component);

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (Transform* child : m_transform->children()) child->gameObject()->CollectInChildren(found, includeInactive);
    }

    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    int m_scene = 0;
};

}  // namespace engine
