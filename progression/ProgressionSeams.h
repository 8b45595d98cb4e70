#pragma once

#include "engine/core/Runtime.h"
#include "framework/Installed.h"
#include "progression/IRewardDialog.h"

namespace Corvane::Brasswing {

// The installed pieces progression reaches through its seams, kept in the Runtime.
struct ProgressionSeamSlots {
    Installed<IRewardDialog> rewardDialog;
};

// Where chests find the reward dialog a later module provides. The dialog manager (or a
// test) installs it and removes it when it goes; nothing installed means no chest opens.
class ProgressionSeams {
public:
    // Gives a Runtime the empty seams; whoever makes a Runtime for the game installs them.
    static void InstallState(engine::Runtime& runtime);

    // The slot to install the dialog into; the Runtime must have the seams.
    static Installed<IRewardDialog>& RewardDialogSlot();
    // The installed dialog; null when none is, or when the Runtime has no seams at all.
    static IRewardDialog* RewardDialog();
};

}  // namespace Corvane::Brasswing
