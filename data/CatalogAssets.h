#pragma once

#include "data/EnemyStatSO.h"
#include "data/GameConfigSO.h"
#include "data/GunShopSO.h"
#include "data/LevelManagerSO.h"
#include "data/QuestGroupSO.h"
#include "data/ShieldStatSO.h"
#include "data/SkillShopSO.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// The authored catalog as loaded at start-up: one shared instance of every record, which
// the game then changes in place.
class CatalogAssets {
public:
    std::shared_ptr<GameConfigSO> gameConfig;
    std::shared_ptr<GunShopSO> gunShop;
    std::shared_ptr<SkillShopSO> skillShop;
    std::shared_ptr<ShieldStatSO> shield;
    std::vector<std::shared_ptr<EnemyStatSO>> enemies;
    std::shared_ptr<QuestGroupSO> questGroup;
    std::shared_ptr<LevelManagerSO> levelManager;

    // The enemy kind with that id, or nothing.
    std::shared_ptr<EnemyStatSO> FindEnemy(std::string_view enemyId) const;
};

}  // namespace Corvane::Brasswing
