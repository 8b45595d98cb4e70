/*
 * Works out where a canvas lies on screen and how many pixels its units take. The setters mark the
 * UiSystem layout dirty, while scale and rectangle are computed from camera and transform on each
 * call, so nothing cached here goes stale when those move. Being enabled or disabled decides
 * whether UiSystem knows the canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {
namespace {

UiRect WholeScreen() {
    return {{0.0f, 0.0f}, {static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())}};
}

}  // namespace

void Canvas::SetRenderMode(RenderMode value) {
    m_renderMode = value;
    UiSystem::MarkLayoutDirty();
}

void Canvas::SetSortingOrder(int value) {
    m_sortingOrder = value;
    UiSystem::MarkLayoutDirty();
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = camera;
    UiSystem::MarkLayoutDirty();
}

UiRect Canvas::safeArea() const { return m_hasSafeArea ? m_safeArea : screenRect(); }

void Canvas::SetSafeArea(UiRect area) {
    m_safeArea = area;
    m_hasSafeArea = true;
    UiSystem::MarkLayoutDirty();
}

void Canvas::ClearSafeArea() {
    // The old rectangle stays in m_safeArea but is ignored while the flag is off.
    m_hasSafeArea = false;
    UiSystem::MarkLayoutDirty();
}

float Canvas::scaleFactor() const {
    if (m_renderMode != RenderMode::WorldSpace) return 1.0f;
    const Camera* camera = m_worldCamera ? m_worldCamera.Get() : Camera::main();
    if (camera == nullptr) return 1.0f;
    // The absolute value keeps a mirrored object's scale positive: -0.5 at 100 pixels per unit
    // gives 50. The y scale plays no part.
    return std::fabs(transform()->lossyScale().x) * camera->pixelsPerUnit();
}

UiRect Canvas::screenRect() const {
    if (m_renderMode != RenderMode::WorldSpace) return WholeScreen();
    const Camera* camera = m_worldCamera ? m_worldCamera.Get() : Camera::main();
    const RectTransform* own = rectTransform();
    if (camera == nullptr || own == nullptr) return WholeScreen();
    const Vector3 centre = camera->WorldToScreenPoint(transform()->position());
    const Vector2 size = own->sizeDelta() * scaleFactor();
    // From centre to corner: a 4 by 2 canvas at scale 50 is 200 by 100 pixels, so a centre of
    // (400, 300) gives the corner (300, 250).
    return {Vector2{centre.x, centre.y} - size * 0.5f, size};
}

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void Canvas::Awake() {
    if (rectTransform() == nullptr) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UiSystem::Register(this); }

void Canvas::OnDisable() { UiSystem::Unregister(this); }

}  // namespace engine
