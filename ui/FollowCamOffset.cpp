/*
 * Rebuilds the position every frame: with the camera at y 10 and offset.y 3 the object sits at 13,
 * whatever its earlier height.
 */
#include "ui/FollowCamOffset.h"

#include "engine/core/Transform.h"

namespace Corvane::Brasswing {

void FollowCamOffset::Awake() { m_cam = engine::Camera::main(); }

void FollowCamOffset::Update() {
    if (!m_cam) return;
    const engine::Vector3 own = transform()->position();
    const float cameraY = m_cam->transform()->position().y;
    transform()->SetPosition({own.x + offset.x, cameraY + offset.y, offset.z});
}

}  // namespace Corvane::Brasswing
