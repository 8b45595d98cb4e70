/*
 * Builds drops from authored records. Register stores a template per record; when it runs, Build
 * tags the root, adds a picture child and picks the component by kind. The kinds share the
 * Collectable base, so the stat is set in one place after the choice.
 */
#include "prefabs/CollectablePrefabs.h"

#include "combat/BundleReward.h"
#include "combat/ChestCollectable.h"
#include "combat/CoinCollectable.h"
#include "combat/GameTag.h"
#include "combat/SkillCollectable.h"
#include "engine/core/Templates.h"
#include "prefabs/BoardArt.h"

#include <string>

namespace Corvane::Brasswing {

void CollectablePrefabs::Build(engine::GameObject& root, const CombatAssets::Collectable& collectable) {
    root.SetTag(std::string(engine::EnumName(GameTag::RewardBag)));
    BoardArt::AddSprite("Picture", collectable.sprite, {}, "Effects", 1, 1.0f, root.transform());
    Collectable* drop = nullptr;
    switch (collectable.kind) {
        case CombatAssets::CollectableKind::Coin:
            drop = root.AddComponent<CoinCollectable>();
            break;
        case CombatAssets::CollectableKind::Chest:
            drop = root.AddComponent<ChestCollectable>();
            // A chest's contents sit in a component of their own, beside the stat that the other
            // kinds have too.
            root.AddComponent<BundleReward>()->SetRewardStat(collectable.bundleReward);
            break;
        case CombatAssets::CollectableKind::Skill:
            drop = root.AddComponent<SkillCollectable>();
            break;
    }
    // Relies on the switch having set drop, so a new kind needs its own case above.
    drop->SetStat(collectable.stat);
}

void CollectablePrefabs::Register(const CombatAssets& assets) {
    for (const CombatAssets::Collectable& collectable : assets.collectables) {
        engine::Templates::Register(collectable.id,
                                    [collectable](engine::GameObject& root) { Build(root, collectable); });
    }
}

}  // namespace Corvane::Brasswing
