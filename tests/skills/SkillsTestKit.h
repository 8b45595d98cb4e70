#pragma once

#include "combat/GameTag.h"
#include "combat/IDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ObjectPooler.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "prefabs/SkillBulletPrefabs.h"
#include "prefabs/SkillPrefabs.h"
#include "skills/ISkillSounds.h"
#include "skills/RainOfBulletSO.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillSounds.h"
#include "tests/support/HeadlessTest.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

using Corvane::Brasswing::SkillCollectedType;

inline constexpr int kSkillEnemyLayer = 8;

// Remembers every clip played, with the scaled time it was played at.
class SoundRecorder : public Corvane::Brasswing::ISkillSounds {
public:
    struct Played {
        std::string clip;
        double time;
    };
    std::vector<Played> played;
    void PlaySound(std::string_view clipName) override;
};

// An enemy stand-in: tagged and layered as enemies are, and hurt like one.
class HitRecorder : public engine::Behaviour, public Corvane::Brasswing::IDamageable {
public:
    std::vector<float> hits;
    void TakeDamage(float damage) override { hits.push_back(damage); }
};

// Counts the copies of an effect taken from its pool.
class EnableCounter : public engine::Behaviour {
public:
    explicit EnableCounter(int& counter) : m_counter(counter) {}
    void OnEnable() override { ++m_counter; }

private:
    int& m_counter;
};

// Four skills: freeze 5 s / 10 s, two rains of five projectiles (damage 100, no miss),
// slow 5 s / 10 s; capacity 3 each; the rains scan 10 units around the origin and drop from
// (0, 8). Fireballs fly at 10 units a second, missiles at 6.
Corvane::Brasswing::CollectedSkillAssets DefaultSkillAssets();

// The skills of a level as the data scene holds them: a dispatcher, pools of the two
// projectiles and their hit effect, and the manager with its four controllers built from
// assets the case can change before Build().
class SkillsTest : public HeadlessTest {
protected:
    using Assets = Corvane::Brasswing::CollectedSkillAssets;

    void SetUp() override;
    void TearDown() override;

    // Builds everything and runs one frame, so every object is awake and started.
    void Build();

    Corvane::Brasswing::SkillController* Controller(SkillCollectedType type) const {
        return manager->GetSkillController(type);
    }
    std::shared_ptr<Corvane::Brasswing::RainOfBulletSO> RainStat(SkillCollectedType type) const {
        return std::dynamic_pointer_cast<Corvane::Brasswing::RainOfBulletSO>(assets.FindSkill(type)->stat);
    }

    // An enemy stand-in at (x, y) on the enemy layer.
    HitRecorder* MakeEnemy(float x, float y);
    // The active projectiles, in creation order.
    std::vector<engine::GameObject*> ActiveBullets(const std::string& key) const;

    Assets assets = DefaultSkillAssets();
    Corvane::Brasswing::SkillCollectedManager* manager = nullptr;
    SoundRecorder sounds;
    int hitEffects = 0;
};

}  // namespace test
