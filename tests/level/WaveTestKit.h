#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "level/Vorn_Spawner.h"
#include "level/Vorn_Wave.h"
#include "level/Vorn_WaveController.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
    Corvane::Vornhold::Vorn_Spawner spawner = Single(std::move(key));
    spawner.type = Corvane::Vornhold::Vorn_SpawnerType::BUNDLE;
    spawner.totalEnemy = count;
    spawner.timeSpawn = timeSpawn;
    return spawner;
}

inline Corvane::Vornhold::Vorn_Spawner Delay(float timeSpawn) {
    Corvane::Vornhold::Vorn_Spawner spawner;
    spawner.type = Corvane::Vornhold::Vorn_SpawnerType::DELAY;
    spawner.timeSpawn = timeSpawn;
    return spawner;
}

inline std::shared_ptr<Corvane::Vornhold::Vorn_Wave> Wave(std::initializer_list<Corvane::Vornhold::Vorn_Spawner> spawners) {
    auto wave = std::make_shared<Corvane::Vornhold::Vorn_Wave>();
    wave->spawners = spawners;
    return wave;
}

// A scratch folder of authored files, removed with the object.
class WaveFolder {
public:
    WaveFolder() {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("brasswing-waves-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_path);
    }
    ~WaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    WaveFolder(const WaveFolder&) = delete;
    WaveFolder& operator=(const WaveFolder&) = delete;

    void Write(const std::string& name, const std::string& text) const { std::ofstream(m_path / name) << text; }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Stands in for the object pool: hands out a fresh object per request and remembers when
// and where each was asked for. A key in refusedKeys gets nothing, as an unknown pool key.
class FakeEnemyPool {
public:
    struct Release {
        std::string key;
        double time;
        engine::Vector3 position;
        engine::GameObject* enemy;
    };

    std::vector<Release> releases;
    std::vector<std::string> refusedKeys;

    void Install() {
        Corvane::Vornhold::Vorn_WaveController::SetEnemySource(
            [this](const std::string& key, engine::Vector3 position) { return Give(key, position); });
    }
    ~FakeEnemyPool() { Corvane::Vornhold::Vorn_WaveController::SetEnemySource({}); }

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

private:
    engine::GameObject* Give(const std::string& key, engine::Vector3 position) {
        engine::GameObject* enemy = nullptr;
        const bool refused = std::find(refusedKeys.begin(), refusedKeys.end(), key) != refusedKeys.end();
        if (!refused) {
            enemy = engine::GameObject::Create(key);
            enemy->transform()->SetPosition(position);
        }
        releases.push_back({key, engine::Time::time(), position, enemy});
        return enemy;
    }
};

}  // namespace test
