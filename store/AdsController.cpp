#include "store/AdsController.h"

#include "data/DataGroup.h"
#include "ui/UiSeams.h"

namespace Corvane::Brasswing {

bool AdsController::CanShowInterAds() {
    if (config == nullptr || m_interRate < config->interstitialAdShowRate) return false;
    m_interRate = 0;
    return true;
}

void AdsController::Awake() {
    Singleton<AdsController>::Awake();
    if (Ins() != this) return;
    if (engine::Runtime::Current().Find<UiSeamSlots>() != nullptr) UiSeams::AdsSlot().Install(this);
    // The catalog writes the saved "ads removed" flag into the controller once it has
    // loaded the save (at once if it already has).
    if (DataGroup* catalog = DataGroup::Ins()) catalog->InstallAds(this);
}

void AdsController::OnDestroy() {
    if (engine::Runtime::Current().Find<UiSeamSlots>() != nullptr) UiSeams::AdsSlot().Remove(this);
}

}  // namespace Corvane::Brasswing
