#include "scenes/DeleteButton.h"

#include "board/BoardController.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Corvane::Brasswing {

void DeleteButton::Update() {
    const engine::Camera* camera = engine::Camera::main();
    BoardController* board = BoardController::Ins();
    if (camera == nullptr || board == nullptr) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    const engine::Vector3 centre = transform()->position();
    const bool over = std::isfinite(world.x) && std::isfinite(world.y) && std::abs(world.x - centre.x) <= halfSize &&
                      std::abs(world.y - centre.y) <= halfSize;
    const bool released = engine::Input::GetMouseButtonUp(0);
    // A release over the button is its exit too, told on the release's own frame: the board
    // leaves that release to the button and deletes the unit selected for it.
    if (over && !m_inside) board->EnterToDestroyBtn();
    if ((!over && m_inside) || (over && released)) board->ExitFromDestroyBtn();
    m_inside = over && !released;
}

void DeleteButton::OnDisable() {
    BoardController* board = BoardController::Ins();
    if (m_inside && board != nullptr) board->ExitFromDestroyBtn();
    m_inside = false;
}

}  // namespace Corvane::Brasswing
