/*
 * Passes a press of A on to the buyer, if the reference still yields one.
 */
#include "scenes/AutoSpawnKey.h"

#include "engine/input/Input.h"

namespace Corvane::Brasswing {

void AutoSpawnKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::A)) return;
    if (AutoSpawnGun* buyer = m_buyer.Get()) buyer->AutoSpawnTrigger();
}

}  // namespace Corvane::Brasswing
