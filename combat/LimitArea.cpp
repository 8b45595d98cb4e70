#include "combat/LimitArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Corvane::Brasswing {

void LimitArea::OnTriggerExit2D(engine::Collider2D& other) {
    // An exit is also reported for objects that were switched off inside the area.
    if (other.gameObject()->activeSelf()) other.gameObject()->SetActive(false);
}

}  // namespace Corvane::Brasswing
