/*
 * Answers trigger contacts by taking lane walkers off the field and posting the death event for
 * them; other colliders pass without effect.
 */
#include "level/ShieldLine.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "level/LaneWalker.h"

namespace Corvane::Brasswing {

void ShieldLine::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->GetComponent<LaneWalker>() == nullptr) return;
    ++m_reached;
    other.gameObject()->SetActive(false);
    // Posted last, so listeners find the walker already counted and switched off.
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(this, ActionEventDispatcher::EnemyAction::DIE);
}

}  // namespace Corvane::Brasswing
