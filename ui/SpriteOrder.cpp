#include "ui/SpriteOrder.h"

#include "data/Pref.h"
#include "engine/core/GameObject.h"

#include <limits>

namespace Corvane::Brasswing {

void SpriteOrder::Awake() { m_sp = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void SpriteOrder::OnEnable() {
    if (!m_sp) return;
    const int order = Pref::SpriteOrder();
    m_sp->SetSortingOrder(order);
    // The counter stops at the largest order instead of overflowing into negative ones,
    // which would draw the newest sprites below everything.
    if (order < std::numeric_limits<int>::max()) Pref::SetSpriteOrder(order + 1);
}

}  // namespace Corvane::Brasswing
