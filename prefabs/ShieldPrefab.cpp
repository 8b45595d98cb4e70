/*
 * Assembles the shield on one object from authored values and a stat record; the bonus receiver
 * and the visual are added before Shield, so both are present when it is attached.
 */
#include "prefabs/ShieldPrefab.h"

#include "combat/ShieldBonusReceiver.h"
#include "combat/ShieldVisual.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "prefabs/BoardArt.h"

namespace Corvane::Brasswing {

Shield* ShieldPrefab::Build(std::shared_ptr<ShieldStatSO> stat, const CombatAssets& assets, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create("Shield");
    object->transform()->SetPosition(position);
    // Enemy templates build their shield mask from this same setting, which is how their probes
    // and weapons find the collider.
    object->SetLayer(assets.layers.shield);
    object->AddComponent<engine::BoxCollider2D>()->SetSize(assets.shield.colliderSize);
    object->AddComponent<ShieldBonusReceiver>();
    object->AddComponent<ShieldVisual>()->SetGetHitVfx(assets.shield.hitVfx);
    auto* shield = object->AddComponent<Shield>();
    shield->SetShieldStat(std::move(stat));
    return shield;
}

}  // namespace Corvane::Brasswing
