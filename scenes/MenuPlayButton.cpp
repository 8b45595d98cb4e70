/*
 * On the frame the left mouse button goes down, turns the pointer position into world coordinates
 * and loads the level scene if the point lies inside this object's own collider.
 */
#include "scenes/MenuPlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/Helper.h"

namespace Corvane::Brasswing {

void MenuPlayButton::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::main();
    const auto* collider = gameObject()->GetComponent<engine::Collider2D>();
    // Without a main camera or a collider the press is ignored.
    if (camera == nullptr || collider == nullptr) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    if (collider->OverlapPoint({world.x, world.y})) Helper::LoadScene(m_levelScene, true);
}

}  // namespace Corvane::Brasswing
