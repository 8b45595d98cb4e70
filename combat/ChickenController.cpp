/*
 * Runs a unit as a two-state machine that follows its gun. Each idle update tries the trigger and
 * moves to Shoot once the gun reports a burst; Shoot returns to Idle when the burst ends. Awake
 * installs the state handlers, so it has to run before OnEnable enters Idle. While enabled, the
 * unit also listens for UPGRADE_GUN and reloads its gun's stats.
 */
#include "combat/ChickenController.h"

#include "combat/GunController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "level/GameController.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void ChickenController::SetGunController(GunController* gun) { m_gunController = gun; }

void ChickenController::Awake() {
    if (!m_gunController) m_gunController = gameObject()->GetComponentInChildren<GunController>(true);
    m_anim = gameObject()->GetComponentInChildren<engine::Animator>(true);
    m_fsm.SetHandlers(ChickenState::Idle, {.update = [this] { IdleUpdate(); }});
    m_fsm.SetHandlers(ChickenState::Shoot, {.enter = [this] { ShootEnter(); }, .update = [this] { ShootUpdate(); }});
}

void ChickenController::OnEnable() {
    RegisterEvents();
    m_fsm.ChangeState(ChickenState::Idle);
}

void ChickenController::OnDisable() { UnregisterEvents(); }

void ChickenController::Update() { m_fsm.Update(); }

void ChickenController::FixedUpdate() { m_fsm.FixedUpdate(); }

void ChickenController::GunTrigger() {
    const IUnitSlot* slot = m_curNode.Get();
    // A unit without a slot is treated like one on the bench, which is how Node::ItemGrabbed keeps
    // a carried unit from firing.
    if (slot == nullptr || slot->IsStaticSlot()) return;
    if (GameController::state != GameState::Playing) return;
    if (GunController* gun = m_gunController.Get()) gun->ShootTrigger();
}

void ChickenController::StopShoot() {
    if (GunController* gun = m_gunController.Get()) gun->StopShoot();
    // The next idle update tries the trigger again, so a caller that wants the gun to stay quiet
    // must also clear the slot.
    m_fsm.ChangeState(ChickenState::Idle);
}

void ChickenController::Init(int gunId) {
    if (GunController* gun = m_gunController.Get()) gun->Init(gunId);
}

void ChickenController::LoadStats(int gunId) {
    if (GunController* gun = m_gunController.Get()) gun->LoadStats(gunId);
}

void ChickenController::RegisterEvents() {
    // Kept in a member because UnregisterEvents has to pass the same callback to remove it.
    m_OnLoadingGunStat = ActionCallback::Bind<&ChickenController::OnLoadingGunStat>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnLoadingGunStat);
}

void ChickenController::UnregisterEvents() {
    // Nothing is registered anywhere once the dispatcher is gone (the game is shutting down).
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnLoadingGunStat);
}

std::string ChickenController::ChickenPreview() const {
    const GunController* gun = m_gunController.Get();
    return gun != nullptr && gun->Stat() != nullptr ? gun->Stat()->thumb : std::string{};
}

// Before the first ChangeState the machine has no current state, which is reported as Idle.
ChickenState ChickenController::State() const { return m_fsm.CurrentState().value_or(ChickenState::Idle); }

void ChickenController::IdleUpdate() {
    GunTrigger();
    const GunController* gun = m_gunController.Get();
    if (gun != nullptr && gun->IsShooted() && gun->IsShooting()) m_fsm.ChangeState(ChickenState::Shoot);
    // Also runs in the update that asked for Shoot; the Shoot animation starts with ShootUpdate.
    Helper::PlayAnim(m_anim.Get(), engine::EnumName(ChickenState::Idle), 0);
}

void ChickenController::ShootEnter() {
    // Goes to the gun directly, without the slot and level checks of GunTrigger.
    if (GunController* gun = m_gunController.Get()) gun->ShootTrigger();
}

void ChickenController::ShootUpdate() {
    Helper::PlayAnim(m_anim.Get(), engine::EnumName(ChickenState::Shoot), 0);
    const GunController* gun = m_gunController.Get();
    // A missing gun counts as a finished burst, so the unit cannot get stuck in Shoot.
    if (gun == nullptr || !gun->IsShooting()) m_fsm.ChangeState(ChickenState::Idle);
}

void ChickenController::OnLoadingGunStat(const std::any& param) {
    // The pointer form of any_cast yields null instead of throwing, so a payload that is not an
    // int is ignored.
    const int* gunId = std::any_cast<int>(&param);
    if (gunId != nullptr) LoadStats(*gunId);
}

}  // namespace Corvane::Brasswing
