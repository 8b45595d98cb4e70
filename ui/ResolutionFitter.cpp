/*
 * Each time the object is enabled on a device that is not a tablet, this moves it to the main
 * camera's x and y and derives a new scale from the corners of the camera's view.
 */
#include "ui/ResolutionFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/DeviceTypeChecker.h"

namespace Corvane::Brasswing {

void ResolutionFitter::OnEnable() {
    if (DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Tablet) return;
    m_cam = engine::Camera::main();
    if (!m_cam) return;
    const engine::Vector3 cameraPosition = m_cam->transform()->position();
    transform()->SetPosition({cameraPosition.x, cameraPosition.y, 0.0f});

    const engine::Vector3 bottomLeft = m_cam->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 topRight = m_cam->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    // The corners are in world units, so a view 10 units wide gives w = 1000.
    const float w = (topRight.x - bottomLeft.x) * 100.0f;
    const float h = (topRight.y - bottomLeft.y) * 100.0f;
    const engine::Vector3 scale = transform()->localScale();
    // Guards the two divisions below, scale.x / scale.y and w / h, and keeps a zero aspect from
    // flattening the object.
    if (scale.x == 0.0f || scale.y == 0.0f || h <= 0.0f) {
        engine::Log::Warning("ResolutionFitter on '{}' has a flat scale or view; nothing fitted", gameObject()->name());
        return;
    }
    // Both branches keep this ratio, so a later enable, which starts from the fitted scale, works
    // with the same aspect.
    const float aspect = scale.x / scale.y;
    // The z scale stays 1: a flat z would make the object's transform impossible to invert
    // for its children.
    if (w / h > aspect)
        transform()->SetLocalScale({h * aspect, h, 1.0f});
    else
        transform()->SetLocalScale({w, w / aspect, 1.0f});
}

}  // namespace Corvane::Brasswing
