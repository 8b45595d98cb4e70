#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Placement of a game object: position, rotation about z (degrees) and scale, relative to
// its parent, and the ordered list of its children. World values are derived from the
// chain of parents on every read, so they are never stale.
class Transform final : public Component {
public:
    Transform* parent() const { return m_parent; }
    // Re-parents this transform (null makes it a root). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(m_parent ? m_parent->childCount() : 0); }
    // A descendant by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 value);
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 position() const;
    void SetPosition(Vector3 value);
    float rotation() const;
    void SetRotation(float degrees);
    // The product of the scales up the chain.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    void Translate(Vector3 offset) { SetPosition(position() + offset); }
    // Unit vectors of the local x and y axes in world space.
    Vector3 right() const;
    Vector3 up() const;

    // Rises with every change of any transform's placement or parent in the Runtime's
    // world, so a module that mirrors transforms (physics) can tell in one comparison that
    // nothing moved.
    static std::uint64_t changeCount();

private:
    friend class World;
    static void NoteChange();
    void DetachFromParent();

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    float m_localRotation = 0.0f;
    Vector3 m_localScale = Vector3::one();
};

}  // namespace engine
