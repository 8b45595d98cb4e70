#pragma once

#include "engine/core/Ref.h"
#include "store/AdsController.h"
#include "store/BannerAd.h"
#include "store/InterAd.h"
#include "store/OpenAdCtr.h"
#include "store/RewardedVideoInterAd.h"
#include "store/RewaredVideoAd.h"

namespace Corvane::Brasswing {

// The AdMob flavour of the ad controller: it only knows its five ad units.
class AdmobController final : public AdsController {
public:
    engine::Ref<OpenAdCtr> m_openAd;
    engine::Ref<BannerAd> m_bannerAd;
    engine::Ref<RewaredVideoAd> m_rewardedAd;
    engine::Ref<RewardedVideoInterAd> m_rewardedInterAd;
    engine::Ref<InterAd> m_interstitialAd;
};

}  // namespace Corvane::Brasswing
