/*
 * Posts the Gameover state when an object tagged with the name of GameTag::Enemy enters the wall's
 * trigger; other objects pass without effect.
 */
#include "combat/BattleWall.h"

#include "combat/GameTag.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/ActionManagerExtension.h"
#include "level/GameState.h"

namespace Corvane::Brasswing {

void BattleWall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(engine::EnumName(GameTag::Enemy))) return;
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(this, GameState::Gameover);
}

}  // namespace Corvane::Brasswing
