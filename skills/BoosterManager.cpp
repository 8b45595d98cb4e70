/*
 * Looks boosters up in the authored list and answers from their active flags at the moment of the
 * call, so the manager keeps no running state of its own. A purchase finds its controller by type,
 * hands it to the catalog and evaluates it in the success callback, which sets the flag the
 * queries read. Enabling and disabling put the manager into the fight's two booster seams and take
 * it out again.
 */
#include "skills/BoosterManager.h"

#include "combat/CombatSeams.h"
#include "data/DataGroup.h"
#include "engine/core/Log.h"

namespace Corvane::Brasswing {

BoosterController* BoosterManager::GetBoosterCtr(BoosterType type) const {
    for (const auto& controller : boosterControllers) {
        if (BoosterController* found = controller.Get(); found != nullptr && found->type == type) return found;
    }
    return nullptr;
}

std::vector<BoosterController*> BoosterManager::GetActiveBoosterCtrs() const {
    std::vector<BoosterController*> active;
    for (const auto& controller : boosterControllers) {
        if (BoosterController* found = controller.Get(); found != nullptr && found->IsActive()) active.push_back(found);
    }
    return active;
}

bool BoosterManager::IsBoosterActive(BoosterType type) const {
    const BoosterController* controller = GetBoosterCtr(type);
    return controller != nullptr && controller->IsActive();
}

bool BoosterManager::IsHaveBoosterActive() const { return !GetActiveBoosterCtrs().empty(); }

void BoosterManager::Buy(BoosterType type, const Callback& onSuccess, const Callback& onFailed) {
    const BoosterManager* manager = Ins();
    BoosterController* controller = manager != nullptr ? manager->GetBoosterCtr(type) : nullptr;
    DataGroup* catalog = DataGroup::Ins();
    if (controller == nullptr || catalog == nullptr) {
        engine::Log::Warning("No {} booster to buy", engine::EnumName(type));
        return;
    }
    // The callback holds a Ref instead of the raw pointer: if the controller is gone by then,
    // Get() gives nullptr and the evaluation is skipped, but onSuccess is still called.
    engine::Ref<BoosterController> bought = controller;
    catalog->BuyBooster(
        controller,
        [bought, onSuccess] {
            if (BoosterController* evaluated = bought.Get()) evaluated->UpdateAction();
            if (onSuccess) onSuccess();
        },
        onFailed);
}

void BoosterManager::OnEnable() {
    // A second manager destroys itself at creation; the first one stays the source.
    if (Ins() != this) return;
    CombatSeams::Boosters().Install(this);
    CombatSeams::GunBoosters().Install(this);
}

void BoosterManager::OnDisable() {
    CombatSeams::Boosters().Remove(this);
    CombatSeams::GunBoosters().Remove(this);
}

}  // namespace Corvane::Brasswing
