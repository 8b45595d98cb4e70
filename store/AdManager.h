#pragma once

#include "framework/Singleton.h"
#include "store/AdsPlatform.h"

#include <string>

namespace Corvane::Brasswing {

class AdsController;

// Makes the ad controller once, when the game starts, from its template; both live for
// the whole run.
class AdManager final : public Singleton<AdManager> {
public:
    AdsPlatform adsPlatform = AdsPlatform::Admob;
    // The template the controller is made from.
    std::string adsController;

    void Awake() override;

    AdsController* controller() const;
};

}  // namespace Corvane::Brasswing
