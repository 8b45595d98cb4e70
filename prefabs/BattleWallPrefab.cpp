/*
 * Builds the wall as a single object: a trigger box of the authored size at the caller's position,
 * added first so that it is already there when the BattleWall component is attached.
 */
#include "prefabs/BattleWallPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace Corvane::Brasswing {

BattleWall* BattleWallPrefab::Build(const CombatAssets& assets, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create("Battle Wall");
    object->transform()->SetPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(assets.shield.battleWallSize);
    box->SetIsTrigger(true);
    return object->AddComponent<BattleWall>();
}

}  // namespace Corvane::Brasswing
