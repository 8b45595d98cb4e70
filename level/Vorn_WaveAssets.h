#pragma once

#include "framework/ObjectPooler.h"
#include "level/Vorn_EnemySet.h"
#include "level/Vorn_WaveControllerTemplate.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Vornhold {

// The authored wave data of a folder: the weighted enemy sets of enemy_sets.json and one
// wave-controller template per other .json file, named after the file ("level_03.json"
// holds "level_03"). Everything is checked when loaded, so a broken file stops the start
// with one clear error instead of turning into a silent level without enemies.
//
// A template file:
//   { "randomSpawnPos": [0, 0.4, 0],                       (optional; also "spawnPosition",
//     "waves": [ { "spawners": [                              "spawnAtTransform")
//         { "type": "SINGLE", "enemyPoolKey": "enemy_grunt" },
//         { "type": "DELAY", "timeSpawn": 2 },
//         { "type": "BUNDLE", "totalEnemy": 5, "timeRange": [0.8, 1.4], "enemySet": "mix" } ] } ] }
// A spawner with an enemySet picks from it (randomEnemy defaults to true then); one with a
// timeRange draws its spawn time from it (randomTime defaults to true then).
//
// enemy_sets.json:
//   { "enemySets": [ { "id": "mix", "enemies": [ { "enemyPoolKey": "enemy_grunt", "weight": 3 } ],
//                      "totalWeight": 3 } ] }          (totalWeight optional: the sum)
class Vorn_WaveAssets {
public:
    static constexpr std::string_view kEnemySetsFile = "enemy_sets.json";
    // The most enemies one wave may release, bundles included; far above any wave a player
    // could finish, low enough that no count of the run can overflow.
    static constexpr int kMaxWaveEnemies = 1000000;
    // The most an enemy set's weights may add up to.
    static constexpr int kMaxTotalWeight = 1000000000;

    // Answers whether the pools hold a key; an empty check accepts every key.
    using PoolKeyCheck = std::function<bool(std::string_view poolKey)>;

    // Accepts the keys that a pooler asset of target NONE (the one every spawn of the game
    // asks) has a pool for.
    static PoolKeyCheck KnownTo(std::vector<std::shared_ptr<Vessik::ObjectPooler>> poolers);

    // Throws engine::AssetError naming the file, the JSON path and the problem.
    static Vorn_WaveAssets Load(const std::filesystem::path& folder, const PoolKeyCheck& isPoolKey = {});

    // Null when there is no template or set of that name.
    std::shared_ptr<const Vorn_WaveControllerTemplate> FindTemplate(std::string_view name) const;
    std::shared_ptr<Vorn_EnemySet> FindEnemySet(std::string_view id) const;

    const std::map<std::string, std::shared_ptr<Vorn_WaveControllerTemplate>, std::less<>>& Templates() const {
        return m_templates;
    }
    const std::map<std::string, std::shared_ptr<Vorn_EnemySet>, std::less<>>& EnemySets() const { return m_enemySets; }
    // Every pool key a spawner or an enemy set can ask for, sorted, each once.
    std::vector<std::string> PoolKeys() const;

private:
    std::map<std::string, std::shared_ptr<Vorn_WaveControllerTemplate>, std::less<>> m_templates;
    std::map<std::string, std::shared_ptr<Vorn_EnemySet>, std::less<>> m_enemySets;
};

}  // namespace Corvane::Vornhold
