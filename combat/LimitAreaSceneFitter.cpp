/*
 * Centres the object on the left edge of the camera view, shifted by the offset.
 */
#include "combat/LimitAreaSceneFitter.h"

#include "engine/core/Transform.h"
#include "framework/Helper.h"

namespace Corvane::Brasswing {

void LimitAreaSceneFitter::Start() {
    // A view 10 wide with offset.x 1 gives x = 1 - 5 = -4.
    m_camSize = Helper::Get2DCamSize();
    transform()->SetPosition({offset.x - m_camSize.x * 0.5f, offset.y, 0.0f});
}

}  // namespace Corvane::Brasswing
