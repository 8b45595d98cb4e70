/*
 * Stores an element's anchors, pivot, position and size, and holds the arithmetic that turns them
 * into a rectangle. Setters only record values and mark the layout dirty; rect() brings the layout
 * up to date before it returns the stored result, so several changes in a row can share one pass.
 * The corner offsets are not stored but derived from position, size and pivot, and setting one
 * rewrites position and size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 value) {
    m_anchorMin = value;
    UiSystem::MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    m_anchorMax = value;
    UiSystem::MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    UiSystem::MarkLayoutDirty();
}

void RectTransform::SetPivot(Vector2 value) {
    m_pivot = value;
    UiSystem::MarkLayoutDirty();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // An unchanged value leaves the layout clean, so callers can write the same position
    // repeatedly without causing a new pass.
    if (value == m_anchoredPosition) return;
    m_anchoredPosition = value;
    UiSystem::MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == m_sizeDelta) return;
    m_sizeDelta = value;
    UiSystem::MarkLayoutDirty();
}

Vector2 RectTransform::offsetMin() const { return m_anchoredPosition - Scale(m_sizeDelta, m_pivot); }

Vector2 RectTransform::offsetMax() const { return m_anchoredPosition + Scale(m_sizeDelta, Vector2::one() - m_pivot); }

// Moving one corner keeps the other where it is.
void RectTransform::SetOffsetMin(Vector2 value) {
    // The size takes up the whole change, and the position moves by the share that holds the upper
    // corner still. With pivot 0.5, size 100 and position 0, raising offsetMin from -50 to -30
    // gives size 80 and position 10, and offsetMax stays 50.
    const Vector2 change = value - offsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += Scale(change, Vector2::one() - m_pivot);
    UiSystem::MarkLayoutDirty();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += Scale(change, m_pivot);
    UiSystem::MarkLayoutDirty();
}

void RectTransform::Stretch() {
    m_anchorMin = Vector2::zero();
    m_anchorMax = Vector2::one();
    m_anchoredPosition = Vector2::zero();
    m_sizeDelta = Vector2::zero();
    UiSystem::MarkLayoutDirty();
}

void RectTransform::SetFitsSafeArea(bool value) {
    m_fitsSafeArea = value;
    UiSystem::MarkLayoutDirty();
}

void RectTransform::SetClipsChildren(bool value) {
    m_clipsChildren = value;
    UiSystem::MarkLayoutDirty();
}

UiRect RectTransform::rect() const {
    // Must come before the read: m_rect holds the last pass's result, which a setter may have
    // outdated.
    UiSystem::EnsureLayout();
    return m_rect;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    return parent == nullptr ? nullptr : parent->gameObject()->GetComponent<RectTransform>();
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void RectTransform::SetParent(RectTransform* parent) {
    transform()->SetParent(parent == nullptr ? nullptr : parent->transform(), false);
    UiSystem::MarkLayoutDirty();
}

// Anchors are fractions of the parent and need no scale; position and sizeDelta are canvas units
// and do. In a parent from 0 to 200, anchors 0.5, pivot 0.5, position 10 and sizeDelta 100 put the
// pivot at 110 and the rectangle at 60 to 160. With the anchors apart, the pivot is also measured
// along their span.
UiRect RectTransform::Place(const UiRect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                            Vector2 anchoredPosition, Vector2 sizeDelta, float scale) {
    const Vector2 low = parent.min + Scale(parent.size, anchorMin);
    const Vector2 high = parent.min + Scale(parent.size, anchorMax);
    const Vector2 size = (high - low) + sizeDelta * scale;
    const Vector2 pivotPoint = low + Scale(high - low, pivot) + anchoredPosition * scale;
    return {pivotPoint - Scale(size, pivot), size};
}

void RectTransform::OnEnable() { UiSystem::MarkLayoutDirty(); }

void RectTransform::OnDisable() { UiSystem::MarkLayoutDirty(); }

}  // namespace engine
