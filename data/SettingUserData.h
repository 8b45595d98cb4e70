#pragma once

#include "engine/storage/JsonRecord.h"

namespace Corvane::Brasswing {

// The player's own settings, saved with the progress.
struct SettingUserData {
    float musicVol = 0.3f;
    float soundVol = 1.0f;
    // Ads were removed by a purchase.
    bool isNoAds = false;
    // The player accepted the rating prompt.
    bool isUserRated = false;
    // The automatic unit buyer is switched on.
    bool isAutoSpawnGun = false;

    ENGINE_JSON_RECORD(musicVol, soundVol, isNoAds, isUserRated, isAutoSpawnGun)
};

}  // namespace Corvane::Brasswing
