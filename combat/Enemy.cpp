/*
 * Runs an enemy through Idle, Walk, Attack and Dead, driven by Update and FixedUpdate. Awake finds
 * the companions and sets the state handlers once; Init then loads the stats and enters Walk at
 * each release. Walk and Idle both run the attack countdown, Attack goes back to Idle after its
 * clip, and Dead() pays out and deactivates the object. m_isAttacking stays set from the first
 * attack until the next Init, so an enemy that has attacked waits in Idle between blows instead of
 * walking.
 */
#include "combat/Enemy.h"

#include "combat/CollectableManager.h"
#include "combat/EnemyBonusReceiver.h"
#include "combat/EnemySkillAffected.h"
#include "combat/ShieldDetection.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/Helper.h"
#include "level/GameController.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;

namespace {

constexpr float kAttackRateJitter = 0.05f;
constexpr float kMoveSpeedJitter = 0.1f;

}  // namespace

void Enemy::Awake() {
    Actor::Awake();
    m_collectableMng = gameObject()->GetComponent<CollectableManager>();
    m_bonusReceiver = gameObject()->GetComponent<EnemyBonusReceiver>();
    m_skillAffected = gameObject()->GetComponent<EnemySkillAffected>();
    m_shieldDetection = gameObject()->GetComponentInChildren<ShieldDetection>(true);
    SetupStateMachine();
}

void Enemy::SetupStateMachine() {
    m_fsm.SetHandlers(EnemyState::Idle, {.update = [this] { IdleUpdate(); }});
    m_fsm.SetHandlers(
        EnemyState::Walk,
        {.update = [this] { WalkUpdate(); }, .fixedUpdate = [this] { Move(); }, .exit = [this] { StopMove(); }});
    m_fsm.SetHandlers(EnemyState::Attack, {.enter = [this] { AttackEnter(); },
                                           .update = [this] { Helper::PlayAnim(m_anim, "Attack", 0); },
                                           .exit = [this] { AttackExit(); }});
    m_fsm.SetHandlers(EnemyState::Dead, {});
}

void Enemy::Init(bool isBoss) {
    Actor::Init(isBoss);
    // A reused enemy may still be on the layer Dead() gave it.
    gameObject()->SetLayer(m_normalLayer);
    m_isAttacking = false;
    LoadStats();
    // The receiver hears of booster changes only while enabled, so its flag is read afresh here.
    if (m_bonusReceiver != nullptr) m_bonusReceiver->UpdateSkillBoosterBonus();
    if (m_skillAffected != nullptr) m_skillAffected->SetupSkill();
    m_fsm.ChangeState(EnemyState::Walk);
}

void Enemy::OnDisable() {
    // Dead() switches state before it deactivates the object, so this acts only on an enemy
    // disabled alive, without a drop or a DIE event.
    if (m_fsm.CurrentState() && !IsDead()) m_fsm.ChangeState(EnemyState::Dead);
}

void Enemy::LoadStats() {
    auto stat = std::dynamic_pointer_cast<EnemyStatSO>(m_stat);
    if (stat == nullptr) return;
    m_curStat = std::move(stat);
    m_curHp = m_curStat->RealHp();
    m_curMoveSpeed = m_curStat->moveSpeed;
    m_attackRate = m_curStat->RealAttackSpeed();
    OnLoadStat.Invoke(m_curStat.get());
}

void Enemy::Move() {
    if (!m_canMove || m_rb == nullptr) return;
    m_rb->SetVelocity({-m_curMoveSpeed, 0.0f});
}

void Enemy::StopMove() {
    if (m_rb != nullptr) m_rb->SetVelocity({0.0f, 0.0f});
    // The next walk gets no velocity from Move() until m_canMove is set again, as
    // EnemyAnimEvent::MoveTrigger does.
    m_canMove = false;
}

void Enemy::TakeDamage(float damage) {
    Actor::TakeDamage(damage);
    ActionManagerExtension::PostActionEvent(this, EnemyAction::TAKE_DAMAGE, this);
}

void Enemy::Dead() {
    // A second death (a bomb going off on an enemy a bullet has just killed) would drop twice.
    if (IsDead()) return;
    // The state changes before anything is dropped or announced, so a repeated call from a
    // listener ends at the check above.
    ChangeState(EnemyState::Dead);
    const int multiplier = CoinMultiplier();
    if (m_collectableMng != nullptr) m_collectableMng->SpawnCollectable(transform()->position(), multiplier);
    gameObject()->SetLayer(m_deadLayer);
    OnDead.Invoke();
    ActionManagerExtension::PostActionEvent(this, EnemyAction::DIE);
    gameObject()->SetActive(false);
}

// The stat's bonus times the level number, which is curLevelId + 1, then the booster: bonus 2 at
// curLevelId 4 gives 10, or 20 with double coins. Without a save the level counts as 1.
int Enemy::CoinMultiplier() const {
    const int coinBonus = m_curStat != nullptr ? m_curStat->coinBonusMultier : 1;
    const UserDataHandler* save = UserDataHandler::Ins();
    const int levelNumber = (save != nullptr ? save->curLevelId : 0) + 1;
    const int multiplier = coinBonus * levelNumber;
    return m_bonusReceiver != nullptr ? m_bonusReceiver->GetBonusMultier(multiplier) : multiplier;
}

void Enemy::ChangeState(EnemyState state) {
    if (const std::optional<EnemyState> current = m_fsm.CurrentState()) m_prevState = *current;
    m_fsm.ChangeState(state);
}

bool Enemy::IsFreezing() const { return m_skillAffected != nullptr && m_skillAffected->IsFreezing(); }

void Enemy::IdleUpdate() {
    Helper::PlayAnim(m_anim, "Idle", 0);
    AttackCheck();
    if (GameController::IsPlaying() && m_skillAffected != nullptr && !m_skillAffected->IsFreezing() && !m_isAttacking)
        ChangeState(EnemyState::Walk);
}

void Enemy::WalkUpdate() {
    UpdateMoveSpeed();
    Helper::PlayAnim(m_anim, "Walk", 0);
    AttackCheck();
    if (IsFreezing() || !GameController::IsPlaying()) ChangeState(EnemyState::Idle);
}

void Enemy::AttackEnter() {
    m_isAttacking = true;
    ChangeStateDalay(EnemyState::Idle, 0.0f);
}

void Enemy::AttackExit() {
    if (m_curStat != nullptr)
        m_attackRate = m_curStat->RealAttackSpeed() + engine::Random::Range(-kAttackRateJitter, kAttackRateJitter);
}

// The countdown runs even with no shield in reach, so an enemy that arrives with it used up
// attacks at once. Freezing pauses it at its present value.
void Enemy::AttackCheck() {
    if (IsFreezing()) return;
    m_attackRate -= engine::Time::deltaTime();
    if (m_shieldDetection == nullptr || !m_shieldDetection->IsDetected() || m_attackRate > 0.0f) return;
    ChangeState(EnemyState::Attack);
}

void Enemy::UpdateMoveSpeed() {
    if (m_curStat == nullptr) return;
    const bool reduced = m_skillAffected != nullptr && m_skillAffected->IsMovementReduced();
    const float realSpeed = reduced ? m_curStat->moveSpeed * 0.5f : m_curStat->moveSpeed;
    m_curMoveSpeed = realSpeed + engine::Random::Range(-kMoveSpeedJitter, kMoveSpeedJitter);
    if (m_anim != nullptr) m_anim->SetSpeed(reduced ? m_startingAnimSpeed * 0.5f : m_startingAnimSpeed);
}

void Enemy::ChangeStateDalay(EnemyState newState, float timeExtra) {
    // Only the latest delayed change may stay pending.
    if (m_changeStateRoutine) StopCoroutine(m_changeStateRoutine);
    m_changeStateRoutine = StartCoroutine(ChangeStateAfterClip(newState, timeExtra));
}

engine::Routine Enemy::ChangeStateAfterClip(EnemyState newState, float timeExtra) {
    const engine::AnimationClip* clip = Helper::GetClip(m_anim, m_fsm.CurrentStateName());
    // Without a clip there is no length to wait for, and the state stays as it is.
    if (clip == nullptr) co_return;
    co_await engine::WaitForSeconds{clip->length() + timeExtra};
    m_fsm.ChangeState(newState);
}

}  // namespace Corvane::Brasswing
