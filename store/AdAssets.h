#pragma once

#include "store/AdConfig.h"
#include "store/AdsPlatform.h"

#include <filesystem>
#include <memory>

namespace Corvane::Brasswing {

// The ad layer's configuration as authored in assets/ads.json: which network the
// controller is made for, and each network's pacing and unit identifiers. Read once at
// start-up and checked; any problem is an AssetError naming the file and the JSON path.
class AdAssets {
public:
    static constexpr const char* kFileName = "ads.json";
    // An interstitial at most once per this many level ends is the slowest pacing offered.
    static constexpr int kMaxInterstitialRate = 1000;

    static AdAssets Load(const std::filesystem::path& file);

    AdsPlatform platform = AdsPlatform::Admob;
    std::shared_ptr<const AdmobConfig> admob;
    std::shared_ptr<const ZendelAdConfig> zendel;
};

}  // namespace Corvane::Brasswing
