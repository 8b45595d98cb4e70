#pragma once

#include "data/IAdsSettings.h"
#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "store/AdConfig.h"
#include "ui/IAdsController.h"

#include <memory>

namespace Corvane::Brasswing {

// The game's ad singleton: the level and chest dialogs ask it for interstitials and
// rewarded videos. No ad network is connected, so every show returns at once, no video
// is ever available and no reward is raised; the dialogs stay usable with their other
// buttons. It installs itself as the interface's ad controller and as the catalog's
// "ads removed" setting while it lives.
class AdsController : public Singleton<AdsController>, public IAdsController, public IAdsSettings {
public:
    std::shared_ptr<const AdConfig> config;

    virtual void Init() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual bool IsRewardedVideoAvaiable() { return false; }
    void ShowInterstitial() override {}
    void ShowRewardedVideo() override {}
    virtual void ShowRewardedInterstitialAd() {}
    virtual void UserRewarded() {}

    bool IsNoAds() const { return m_isNoAds; }
    void SetIsNoAds(bool isNoAds) override { m_isNoAds = isNoAds; }
    // True once at least interstitialAdShowRate level ends have passed since the last
    // interstitial, which restarts the count; false without a configuration.
    bool CanShowInterAds();
    int interRate() const { return m_interRate; }

    // Raised when a rewarded video was watched to the end (never, with no network).
    engine::Event<>& OnUserReward() override { return m_onUserReward; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<> m_onUserReward;
    int m_interRate = 0;
    bool m_isNoAds = false;
};

}  // namespace Corvane::Brasswing
