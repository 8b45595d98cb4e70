/*
 * Finds an enemy record by id, skipping null entries; the first match wins.
 */
#include "data/CatalogAssets.h"

namespace Corvane::Brasswing {

std::shared_ptr<EnemyStatSO> CatalogAssets::FindEnemy(std::string_view enemyId) const {
    for (const auto& enemy : enemies) {
        if (enemy && enemy->id == enemyId) return enemy;
    }
    return nullptr;
}

}  // namespace Corvane::Brasswing
