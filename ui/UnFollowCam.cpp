/*
 * Records the world position on waking and writes it back at each update.
 */
#include "ui/UnFollowCam.h"

#include "engine/core/Transform.h"

namespace Corvane::Brasswing {

void UnFollowCam::Awake() { m_startingPos = transform()->position(); }

void UnFollowCam::Update() { transform()->SetPosition(m_startingPos); }

}  // namespace Corvane::Brasswing
