#pragma once

#include "engine/storage/JsonRecord.h"

#include <string>

namespace Corvane::Brasswing {

// How often an interstitial may show: once every interstitialAdShowRate level ends.
struct AdConfig {
    int interstitialAdShowRate = 0;
};

// The ad unit identifiers of one network on one platform.
struct AdId {
    std::string appId;
    std::string bannerAdId;
    std::string interstitialAdId;
    std::string rewardedAdId;

    ENGINE_JSON_RECORD(appId, bannerAdId, interstitialAdId, rewardedAdId)
};

struct AdmobId : AdId {
    std::string openAdId;
    std::string rewardedInterstitialAdId;

    ENGINE_JSON_RECORD(appId, bannerAdId, interstitialAdId, rewardedAdId, openAdId, rewardedInterstitialAdId)
};

struct AdmobConfig : AdConfig {
    AdmobId androidIds;
    AdmobId iosIds;
};

struct ZendelAdConfig : AdConfig {
    bool isTestMode = true;
    AdId adId;
};

}  // namespace Corvane::Brasswing
