/*
 * Goes through the pools of every pooler and registers a simple template for each key that has
 * none yet, trying the enemy catalog first and the "unit_" prefix second. It has to run after the
 * real templates are registered, since a key taken here counts as present.
 */
#include "prefabs/StandInTemplates.h"

#include "engine/core/Templates.h"
#include "prefabs/EnemyPrefabs.h"
#include "prefabs/UnitPrefabs.h"

#include <string>

namespace Corvane::Brasswing {

void StandInTemplates::Register(const std::vector<std::shared_ptr<Vessik::ObjectPooler>>& poolers,
                                const CatalogAssets& catalog) {
    for (const auto& pooler : poolers) {
        for (const auto& pool : pooler->pools) {
            const std::string key = pool.templateObject;
            // Also covers a key shared by several pools: the first one registers it.
            if (engine::Templates::Has(key)) continue;
            if (const auto enemy = catalog.FindEnemy(key)) {
                // An authored speed of 0 or -2 becomes 1, while 0.5 is kept.
                const float speed = enemy->moveSpeed > 0.0f ? enemy->moveSpeed : kFallbackSpeed;
                engine::Templates::Register(
                    key, [key, speed](engine::GameObject& root) { EnemyPrefabs::BuildStandIn(root, key, speed); });
            } else if (key.rfind("unit_", 0) == 0) {
                engine::Templates::Register(key,
                                            [key](engine::GameObject& root) { UnitPrefabs::BuildStandIn(root, key); });
            }
        }
    }
}

}  // namespace Corvane::Brasswing
