#pragma once

#include "engine/core/Event.h"

namespace Corvane::Brasswing {

// The ad layer as the level and chest dialogs use it: an interstitial after a level, a
// rewarded video for the double level bonus and the free chest. The store's ad controller
// implements it and installs itself through UiSeams; with none installed the dialogs show
// no ads and no reward ever arrives.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    // Returns at once; nothing waits for the ad.
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedVideo() = 0;
    // Raised when a rewarded video was watched to the end.
    virtual engine::Event<>& OnUserReward() = 0;
};

}  // namespace Corvane::Brasswing
