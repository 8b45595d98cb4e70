#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "skills/RainOfBulletSO.h"
#include "skills/SkillController.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// A skill that rains projectiles (fireballs or missiles, by the asset's pool key) on
// random enemies when triggered: it picks up to numberOfBullet distinct enemies inside its
// scan circle and sends the projectiles at them in turn, one every 0.1 to 0.2 s, each from
// a random spawn point and with its own share of the miss range taken off the damage.
class RainOfBullets : public SkillController {
public:
    // Authored fields; set before the object wakes.
    void SetCheckingLayer(int layerMask) { m_checkingLayer = layerMask; }
    void SetCheckingRadius(float radius) { m_checkingRadius = radius; }
    void SetCenterPoint(engine::Transform* centerPoint) { m_centerPoint = centerPoint; }
    void SetSpawnPoints(std::vector<engine::Ref<engine::Transform>> spawnPoints) {
        m_spawnPoints = std::move(spawnPoints);
    }

    // Takes the skill's stat as a rain asset (none when it is a plain skill asset).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the spawn routine; the listener of the skill's own trigger.
    void SpawnBullets();
    // Up to numberOfBullet distinct enemies of the scan, in random order; empty when the
    // scan finds none or the skill has no rain asset.
    std::vector<engine::Ref<engine::Transform>> GetRandomTarget() const;
    // The objects of the enemy colliders inside the scan circle, in query order.
    std::vector<engine::Ref<engine::Transform>> ScanTargets() const;
    // The damage of one projectile: damage less a random share of it up to the miss range.
    float GetRealDamage() const;

    const std::shared_ptr<RainOfBulletSO>& CurStat() const { return m_curStat; }
    int CheckingLayer() const { return m_checkingLayer; }
    float CheckingRadius() const { return m_checkingRadius; }
    engine::Transform* CenterPoint() const { return m_centerPoint.Get(); }
    const std::vector<engine::Ref<engine::Transform>>& SpawnPoints() const { return m_spawnPoints; }

private:
    engine::Routine SpawnRoutine();
    void SpawnOne(engine::Transform* target);
    engine::Action<> SpawnListener() { return engine::Action<>::Bind<&RainOfBullets::SpawnBullets>(this); }

    int m_checkingLayer = 0;
    float m_checkingRadius = 0.0f;
    engine::Ref<engine::Transform> m_centerPoint;
    std::vector<engine::Ref<engine::Transform>> m_spawnPoints;
    std::shared_ptr<RainOfBulletSO> m_curStat;
};

}  // namespace Corvane::Brasswing
