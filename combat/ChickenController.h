#pragma once

#include "combat/ChickenState.h"
#include "combat/IUnitSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/fsm/StateMachine.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "framework/Installed.h"

#include <any>
#include <string>

namespace engine {
class Animator;
}

namespace Corvane::Brasswing {

class GunController;

// The unit on a board slot: lets its gun fire only on a battle slot while the level is
// playing, and plays "Idle" between bursts and "Shoot" while one is emitting.
class ChickenController : public engine::Behaviour, public ActionEventDispatcher::IActionEventDispatcher {
public:
    // Authored: the unit's gun (a child object); found among the children when not set.
    void SetGunController(GunController* gun);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    // Starts the gun if the unit stands on a battle slot and the level is playing.
    void GunTrigger();
    // Stops the gun at once and goes back to Idle.
    void StopShoot();
    void BackToShoot() { GunTrigger(); }
    void Init(int gunId);
    void LoadStats(int gunId);

    void RegisterEvents() override;
    void UnregisterEvents() override;

    IUnitSlot* CurNode() const { return m_curNode.Get(); }
    template <typename Slot>
    void SetCurNode(Slot* slot) {
        m_curNode.Install(slot);
    }
    GunController* GetGunController() const { return m_gunController.Get(); }
    // The picture of the unit's gun stat; empty without a gun or stat.
    std::string ChickenPreview() const;
    ChickenState State() const;

private:
    void IdleUpdate();
    void ShootEnter();
    void ShootUpdate();
    void OnLoadingGunStat(const std::any& param);

    engine::Ref<GunController> m_gunController;
    engine::Ref<engine::Animator> m_anim;
    engine::StateMachine<ChickenState> m_fsm;
    Installed<IUnitSlot> m_curNode;
    ActionEventDispatcher::ActionCallback m_OnLoadingGunStat;
};

}  // namespace Corvane::Brasswing
