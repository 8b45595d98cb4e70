/*
 * Keeps the ad, volume and payment pieces in one UiSeamSlots held by the current Runtime.
 * InstallState comes first: the slot accessors need the slots to be there, while the pointer
 * getters look them up and answer null without them.
 */
#include "ui/UiSeams.h"

namespace Corvane::Brasswing {

void UiSeams::InstallState(engine::Runtime& runtime) { runtime.Install<UiSeamSlots>(); }

Installed<IAdsController>& UiSeams::AdsSlot() { return engine::Runtime::Current().Get<UiSeamSlots>().ads; }

IAdsController* UiSeams::Ads() {
    const UiSeamSlots* slots = engine::Runtime::Current().Find<UiSeamSlots>();
    return slots != nullptr ? slots->ads.Get() : nullptr;
}

Installed<IVolumeControl>& UiSeams::VolumesSlot() { return engine::Runtime::Current().Get<UiSeamSlots>().volumes; }

IVolumeControl* UiSeams::Volumes() {
    const UiSeamSlots* slots = engine::Runtime::Current().Find<UiSeamSlots>();
    return slots != nullptr ? slots->volumes.Get() : nullptr;
}

Installed<ICoinShopPayments>& UiSeams::CoinShopSlot() { return engine::Runtime::Current().Get<UiSeamSlots>().coinShop; }

ICoinShopPayments* UiSeams::CoinShop() {
    const UiSeamSlots* slots = engine::Runtime::Current().Find<UiSeamSlots>();
    return slots != nullptr ? slots->coinShop.Get() : nullptr;
}

// Exists() is tested first so that Current() is not reached without a Runtime.
bool UiSeams::Exist() { return engine::Runtime::Exists() && engine::Runtime::Current().Find<UiSeamSlots>() != nullptr; }

}  // namespace Corvane::Brasswing
