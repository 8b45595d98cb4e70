#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

class Enemy;
class EnemyWeapon;

// Receives the enemy animations' events by name ("MoveTrigger", "DealWeaponDamage") and
// passes them to the enemy and its weapon.
class EnemyAnimEvent : public engine::Behaviour {
public:
    EnemyAnimEvent();

    void Awake() override;
    // Walking starts at the beginning of each walk cycle.
    void MoveTrigger();
    // The attack lands.
    void DealWeaponDamage();

private:
    Enemy* m_enemy = nullptr;
    EnemyWeapon* m_weapon = nullptr;
};

}  // namespace Corvane::Brasswing
