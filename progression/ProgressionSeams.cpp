/*
 * Keeps the reward dialog's slot in the current Runtime, so each Runtime has its own.
 */
#include "progression/ProgressionSeams.h"

namespace Corvane::Brasswing {

void ProgressionSeams::InstallState(engine::Runtime& runtime) { runtime.Install<ProgressionSeamSlots>(); }

Installed<IRewardDialog>& ProgressionSeams::RewardDialogSlot() {
    return engine::Runtime::Current().Get<ProgressionSeamSlots>().rewardDialog;
}

IRewardDialog* ProgressionSeams::RewardDialog() {
    // Uses Find and not Get, so that a Runtime without seams yields null here.
    const ProgressionSeamSlots* slots = engine::Runtime::Current().Find<ProgressionSeamSlots>();
    return slots != nullptr ? slots->rewardDialog.Get() : nullptr;
}

}  // namespace Corvane::Brasswing
