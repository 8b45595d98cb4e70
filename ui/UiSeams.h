#pragma once

#include "engine/core/Runtime.h"
#include "framework/Installed.h"
#include "ui/IAdsController.h"
#include "ui/ICoinShopPayments.h"
#include "ui/IVolumeControl.h"

namespace Corvane::Brasswing {

// The installed pieces the interface reaches through its seams, kept in the Runtime.
struct UiSeamSlots {
    Installed<IAdsController> ads;
    Installed<IVolumeControl> volumes;
    Installed<ICoinShopPayments> coinShop;
};

// Where the dialogs find the ad controller a later module provides. The store (or a test)
// installs it and removes it when it goes; nothing installed means no ads.
class UiSeams {
public:
    // Gives a Runtime the empty seams; whoever makes a Runtime for the game installs them.
    static void InstallState(engine::Runtime& runtime);

    // The slot to install the ad controller into; the Runtime must have the seams.
    static Installed<IAdsController>& AdsSlot();
    // The installed ad controller; null when none is, or the Runtime has no seams at all.
    static IAdsController* Ads();

    // The same for the audio's volumes, which the settings dialogs move.
    static Installed<IVolumeControl>& VolumesSlot();
    static IVolumeControl* Volumes();
    // The same for the store's payment screen, which the coin shop carries.
    static Installed<ICoinShopPayments>& CoinShopSlot();
    static ICoinShopPayments* CoinShop();
    // Whether the current Runtime has the seams at all.
    static bool Exist();
};

}  // namespace Corvane::Brasswing
