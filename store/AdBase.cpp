/*
 * Keeps the controller and shares its configuration; a null controller leaves both empty.
 */
#include "store/AdBase.h"

#include "store/AdsController.h"

namespace Corvane::Brasswing {

void AdBase::LoadAd(AdsController* controller) {
    m_adCtr = controller;
    m_adConfig = controller != nullptr ? controller->config : nullptr;
}

}  // namespace Corvane::Brasswing
