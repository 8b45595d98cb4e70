#pragma once

#include "combat/Actor.h"
#include "combat/EnemyState.h"
#include "data/EnemyStatSO.h"
#include "engine/core/Routine.h"
#include "engine/fsm/StateMachine.h"

namespace Corvane::Brasswing {

class CollectableManager;
class EnemyBonusReceiver;
class EnemySkillAffected;
class ShieldDetection;

// A pooled enemy: walks toward the shield, stops when its probe finds it, attacks on its
// countdown through the attack animation, and on death drops one collectable, posts
// EnemyAction::DIE and goes back to its pool. Nothing walks or attacks unless the level is
// Playing and the freeze skill is off.
class Enemy : public Actor {
public:
    EnemyStatSO* CurStat() const { return m_curStat.get(); }
    bool IsDead() const { return m_fsm.IsInState(EnemyState::Dead); }
    std::optional<EnemyState> State() const { return m_fsm.CurrentState(); }
    float AttackRate() const { return m_attackRate; }
    bool IsAttacking() const { return m_isAttacking; }

    // Finds its companions on its object and the probe among its children.
    void Awake() override;
    // Full re-initialisation for every release from the pool.
    void Init(bool isBoss) override;
    void LoadStats() override;
    void Move() override;
    void TakeDamage(float damage) override;
    void Dead() override;
    // For authored animation events.
    void DeadTrigger() { Dead(); }

    // Remembers the current state, then switches.
    void ChangeState(EnemyState state);

    // An enemy put back in its pool alive (it left the play area) leaves its state the way
    // a death does, so its next release starts from a clean machine.
    void OnDisable() override;
    void Update() override { m_fsm.Update(); }
    void FixedUpdate() override { m_fsm.FixedUpdate(); }

private:
    void SetupStateMachine();
    void IdleUpdate();
    void WalkUpdate();
    void AttackEnter();
    void AttackExit();
    void AttackCheck();
    void UpdateMoveSpeed();
    void StopMove();
    bool IsFreezing() const;
    int CoinMultiplier() const;
    // Switches to newState once the clip of the current state has played, plus timeExtra.
    void ChangeStateDalay(EnemyState newState, float timeExtra);
    engine::Routine ChangeStateAfterClip(EnemyState newState, float timeExtra);

    std::shared_ptr<EnemyStatSO> m_curStat;
    engine::StateMachine<EnemyState> m_fsm;
    EnemyState m_prevState = EnemyState::Idle;
    CollectableManager* m_collectableMng = nullptr;
    EnemyBonusReceiver* m_bonusReceiver = nullptr;
    EnemySkillAffected* m_skillAffected = nullptr;
    ShieldDetection* m_shieldDetection = nullptr;
    engine::RoutineHandle m_changeStateRoutine;
    float m_attackRate = 0.0f;
    bool m_isAttacking = false;
};

}  // namespace Corvane::Brasswing
