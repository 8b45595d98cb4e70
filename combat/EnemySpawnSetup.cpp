/*
 * Places and starts a released enemy, moving it first because the appear effect spawns at the
 * position the enemy has at that moment; an object without an Actor is left untouched.
 */
#include "combat/EnemySpawnSetup.h"

#include "combat/Actor.h"
#include "combat/EnemyVisual.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Corvane::Brasswing {

void EnemySpawnSetup::InitSpawnedEnemy(engine::GameObject& enemy) {
    auto* actor = enemy.GetComponent<Actor>();
    if (actor == nullptr) return;
    enemy.transform()->SetPosition(enemy.transform()->position() + actor->spawnOffset);
    actor->Init(false);
    if (auto* visual = enemy.GetComponent<EnemyVisual>()) visual->SpawnAppearVfx();
}

}  // namespace Corvane::Brasswing
