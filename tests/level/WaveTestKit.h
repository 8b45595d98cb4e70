/*
 * Lets a wave test state its spawners, authored files and enemy pools in a few lines and read back
 * what a controller released. Spawners go into Wave, and Install sets up pools under the keys
 * those spawners name. Watch then subscribes to a controller, and each enemy it announces is
 * appended to releases, which Times and DeactivateAll walk through. The EnemyPools object has to
 * outlive the controller's events, because the listener writes into it.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/ObjectPooler.h"
#include "framework/Pooler.h"
#include "framework/PoolersManager.h"
#include "level/Vorn_Spawner.h"
#include "level/Vorn_Wave.h"
#include "level/Vorn_WaveController.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Spawners and waves written the way the tests read.
inline Corvane::Vornhold::Vorn_Spawner Single(std::string key) {
    Corvane::Vornhold::Vorn_Spawner spawner;
    spawner.type = Corvane::Vornhold::Vorn_SpawnerType::SINGLE;
    spawner.enemyPoolKey = std::move(key);
    return spawner;
}

inline Corvane::Vornhold::Vorn_Spawner Bundle(std::string key, int count, float timeSpawn) {
    // Single sets the key and the type; the type is then overwritten. The count is passed on
    // unchecked, so a test can hand the wave 0, a negative number or INT_MAX.
    Corvane::Vornhold::Vorn_Spawner spawner = Single(std::move(key));
    spawner.type = Corvane::Vornhold::Vorn_SpawnerType::BUNDLE;
    spawner.totalEnemy = count;
    spawner.timeSpawn = timeSpawn;
    return spawner;
}

// A delay has no pool key, only the time.
inline Corvane::Vornhold::Vorn_Spawner Delay(float timeSpawn) {
    Corvane::Vornhold::Vorn_Spawner spawner;
    spawner.type = Corvane::Vornhold::Vorn_SpawnerType::DELAY;
    spawner.timeSpawn = timeSpawn;
    return spawner;
}

inline std::shared_ptr<Corvane::Vornhold::Vorn_Wave> Wave(
    std::initializer_list<Corvane::Vornhold::Vorn_Spawner> spawners) {
    auto wave = std::make_shared<Corvane::Vornhold::Vorn_Wave>();
    // Only the spawners are filled in; the counters are not worked out until a test calls
    // ResetCounters.
    wave->spawners = spawners;
    return wave;
}

// A scratch folder of authored files, removed with the object.
class WaveFolder {
public:
    WaveFolder() {
        // The process id keeps test programs running side by side apart, and the counter keeps
        // folders within one process apart: the second folder of process 4321 ends in "4321-2".
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("brasswing-waves-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_path);
    }
    ~WaveFolder() {
        // With an error code, remove_all reports a failed removal instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // Two objects sharing a path would be a trap: the first one destroyed would delete the files
    // under the other.
    WaveFolder(const WaveFolder&) = delete;
    WaveFolder& operator=(const WaveFolder&) = delete;

    // The stream is a temporary, so the file is flushed and closed before Write returns. Writing
    // the same name again replaces the text.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(m_path / name) << text; }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The object pool of a test: one engine template and one pool per key, and a record of
// every enemy a wave controller released, when and where.
class EnemyPools {
public:
    // The enemy is a plain pointer that this record does not own, and it may be null.
    struct Release {
        std::string key;
        double time;
        engine::Vector3 position;
        engine::GameObject* enemy;
    };

    std::vector<Release> releases;

    // Registers a template per key (built by build, when given) and a pool manager holding
    // a pool of each, with two copies made up front.
    void Install(std::initializer_list<std::string> keys, const std::function<void(engine::GameObject&)>& build = {}) {
        auto pooler = std::make_shared<Corvane::Vessik::ObjectPooler>();
        pooler->id = "test";
        for (const std::string& key : keys) {
            // The lambda keeps its own copy of build, since it can be called after Install has
            // returned and the caller's function is gone.
            engine::Templates::Register(key, [build](engine::GameObject& root) {
                if (build) build(root);
            });
            Corvane::Vessik::Pool pool;
            // One string serves as pool name, id and template name, so the key in a spawner leads
            // to both.
            pool.poolName = key;
            pool.id = key;
            pool.templateObject = key;
            pool.startingQuantity = 2;
            pooler->pools.push_back(pool);
        }
        // Stays open until Install returns, so the manager already has its poolers when the scope
        // ends.
        engine::ConstructionScope construction;
        auto* manager = engine::GameObject::Create("Pools")->AddComponent<Corvane::Vessik::PoolersManager>();
        manager->objectPoolers = {pooler};
    }

    void Watch(Corvane::Vornhold::Vorn_WaveController& controller) {
        // Both this object and the controller are captured by reference. A null enemy is still
        // recorded, with an empty key and the controller's last spawn position, so the number of
        // releases stays right.
        controller.OnEnemySpawned.AddListener([this, &controller](engine::GameObject* enemy) {
            const auto* pooler = enemy != nullptr ? enemy->GetComponent<Corvane::Vessik::Pooler>() : nullptr;
            releases.push_back({pooler != nullptr ? pooler->id : std::string{}, engine::Time::time(),
                                enemy != nullptr ? enemy->transform()->position() : controller.LastSpawnPosition(),
                                enemy});
        });
    }

    // In order of release, in engine time.
    std::vector<double> Times() const {
        std::vector<double> times;
        for (const Release& release : releases) times.push_back(release.time);
        return times;
    }
    void DeactivateAll() const {
        for (const Release& release : releases) {
            if (release.enemy != nullptr) release.enemy->SetActive(false);
        }
    }
};

}  // namespace test
