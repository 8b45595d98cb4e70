#pragma once

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string>

namespace Corvane::Brasswing {

class Enemy;
class EnemyStatSO;
class HealthBar;
class Stat;

// The pictures around an enemy: its health bar, the damage numbers, the appear and death
// effects, all taken from pools.
class EnemyVisual : public engine::Behaviour {
public:
    struct PoolKeys {
        std::string appearVfx;
        std::string damageTxt;
        std::string healthBar;
        std::string deadVfx;
    };

    EnemyVisual();

    void Configure(PoolKeys keys, engine::Vector3 hpBarOffset, engine::Vector3 hpBarScale);
    HealthBar* CurrentHealthBar() const { return m_healthBar.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the bar over the enemy once everything has moved this frame.
    void LateUpdate() override;
    // Called by the level right after the release.
    void SpawnAppearVfx();

private:
    void OnLoadStat(Stat* stat);
    void OnTakeDamage(float hpLeft);
    void OnDead();
    engine::GameObject* SpawnFromPool(const std::string& key, engine::Vector3 position) const;

    PoolKeys m_keys;
    engine::Vector3 m_hpBarOffset;
    engine::Vector3 m_hpBarScale = engine::Vector3::one();
    // A handle: at a scene's end the bar may be destroyed before this enemy.
    engine::Ref<HealthBar> m_healthBar;
    Enemy* m_enemy = nullptr;
    EnemyStatSO* m_enemyStat = nullptr;
    engine::Action<Stat*> m_onLoadStat;
    engine::Action<float> m_onTakeDamage;
    engine::Action<> m_onDead;
};

}  // namespace Corvane::Brasswing
