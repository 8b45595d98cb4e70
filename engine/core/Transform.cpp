/*
 * Stores each placement relative to the parent and derives world values by walking the parent
 * chain. World setters convert back to local values through the parent, so the parent link must be
 * right before they are called. Placement and parent changes are reported to the World's change
 * counter, and re-parenting also tells the World when the object's active state may have changed.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Turns x and y counter-clockwise about the z axis for positive degrees; z passes through.
Vector3 Rotate(Vector3 v, float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Divides per axis and yields 0 where the divisor is practically zero, so a flattened scale gives
// no infinities. The absolute value lets negative, mirroring scales divide normally.
Vector3 SafeDivide(Vector3 v, Vector3 by) {
    auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
    return {divide(v.x, by.x), divide(v.y, by.y), divide(v.z, by.z)};
}

Vector3 Multiply(Vector3 v, Vector3 by) { return {v.x * by.x, v.y * by.y, v.z * by.z}; }

}  // namespace

std::uint64_t Transform::changeCount() { return World::Get().transformChanges(); }

void Transform::NoteChange() { World::Get().NoteTransformChange(); }

void Transform::SetLocalPosition(Vector3 value) {
    m_localPosition = value;
    NoteChange();
}

void Transform::SetLocalRotation(float degrees) {
    m_localRotation = degrees;
    NoteChange();
}

void Transform::SetLocalScale(Vector3 value) {
    m_localScale = value;
    NoteChange();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    // Refusing itself and its own descendants keeps the hierarchy free of cycles; with one, root()
    // and the world getters would never finish.
    if (newParent == this || (newParent != nullptr && newParent->IsChildOf(this))) return;

    // World values and the active state are read before detaching, because all of them depend on
    // the old parent.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject()->activeInHierarchy();

    DetachFromParent();
    m_parent = newParent;
    if (newParent != nullptr) newParent->m_children.push_back(this);
    NoteChange();
    gameObject()->RefreshActiveInHierarchy();

    if (worldPositionStays) {
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 3 under a parent scale of 2 becomes a local 1.5.
        m_localScale = SafeDivide(worldScale, parentScale);
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    // Comes last because it can run behaviour handlers, which should find the new parent and
    // placement in place.
    World::Get().OnHierarchyActivationChanged(gameObject(), wasActive);
}

Transform* Transform::root() {
    Transform* top = this;
    while (top->m_parent != nullptr) top = top->m_parent;
    return top;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (m_parent == nullptr) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after this transform is taken out: in A, B, C, moving A to 1 gives B,
// A, C. Out-of-range values are clamped to the first or last place, and a root is left alone.
void Transform::SetSiblingIndex(int index) {
    if (m_parent == nullptr) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

// Each name is matched against direct children only, so a deeper descendant needs its full path.
// If several children share the first name, the search moves on to the next when the rest of the
// path fails under one.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : m_children) {
        if (child->name() != first) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself, and a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* step = this; step != nullptr; step = step->m_parent) {
        if (step == other) return true;
    }
    return false;
}

// The parent's TransformPoint is used, not this one's, since a transform's own rotation and scale
// don't move its origin.
Vector3 Transform::position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }

void Transform::SetPosition(Vector3 value) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(value) : value;
    NoteChange();
}

// The sum is not wrapped: 270 under a parent at 180 reads 450.
float Transform::rotation() const { return m_parent ? m_parent->rotation() + m_localRotation : m_localRotation; }

void Transform::SetRotation(float degrees) {
    m_localRotation = m_parent ? degrees - m_parent->rotation() : degrees;
    NoteChange();
}

Vector3 Transform::lossyScale() const {
    if (m_parent == nullptr) return m_localScale;
    const Vector3 parentScale = m_parent->lossyScale();
    return {parentScale.x * m_localScale.x, parentScale.y * m_localScale.y, parentScale.z * m_localScale.z};
}

// Level by level: a stretched or mirrored parent acts on its child's rotation too, so the
// product of scales and the sum of rotations are not enough.
Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 point = localPoint;
    for (const Transform* level = this; level != nullptr; level = level->m_parent) {
        // Scale, then rotation, then offset: with scale 2, rotation 90 and position (5, 0), the
        // point (1, 0) goes to (2, 0), (0, 2) and finally (5, 2).
        point = level->m_localPosition + Rotate(Multiply(point, level->m_localScale), level->m_localRotation);
    }
    return point;
}

// Recursion undoes the root level first, then each level down to this one, reversing the steps of
// TransformPoint: (5, 2) in its example returns to (1, 0). An axis with zero scale comes back as
// 0.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(worldPoint) : worldPoint;
    return SafeDivide(Rotate(inParent - m_localPosition, -m_localRotation), m_localScale);
}

Vector3 Transform::right() const { return Rotate({1.0f, 0.0f, 0.0f}, rotation()); }

Vector3 Transform::up() const { return Rotate({0.0f, 1.0f, 0.0f}, rotation()); }

// Local values stay as they are, so the world placement can jump. Activation handlers are not run
// from here; SetParent does that itself once the new parent is set.
void Transform::DetachFromParent() {
    if (m_parent == nullptr) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
    NoteChange();
    gameObject()->RefreshActiveInHierarchy();
}

}  // namespace engine
