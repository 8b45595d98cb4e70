/*
 * On waking, instantiates the ad controller template and initialises the controller found on it,
 * or logs an error when there is none.
 */
#include "store/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "store/AdsController.h"

namespace Corvane::Brasswing {

void AdManager::Awake() {
    Singleton<AdManager>::Awake();
    // A manager that is not the singleton, or that has no template name, makes nothing.
    if (Ins() != this || adsController.empty()) return;
    engine::GameObject* made = engine::Templates::Instantiate(adsController, {}, 0.0f);
    AdsController* madeController = made != nullptr ? made->GetComponent<AdsController>() : nullptr;
    if (madeController == nullptr) {
        engine::Log::Error("The ad controller template \"{}\" makes no ad controller", adsController);
        return;
    }
    madeController->Init();
}

AdsController* AdManager::controller() const { return AdsController::Ins(); }

}  // namespace Corvane::Brasswing
