#include "ui/UiSeams.h"

namespace Corvane::Brasswing {

void UiSeams::InstallState(engine::Runtime& runtime) { runtime.Install<UiSeamSlots>(); }

Installed<IAdsController>& UiSeams::AdsSlot() { return engine::Runtime::Current().Get<UiSeamSlots>().ads; }

IAdsController* UiSeams::Ads() {
    const UiSeamSlots* slots = engine::Runtime::Current().Find<UiSeamSlots>();
    return slots != nullptr ? slots->ads.Get() : nullptr;
}

}  // namespace Corvane::Brasswing
