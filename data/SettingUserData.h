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
    // Frames the game runs per shown frame: 1, 2 or 4 (saves from before it read 1).
    int gameSpeed = 1;

    ENGINE_JSON_RECORD(musicVol, soundVol, isNoAds, isUserRated, isAutoSpawnGun, gameSpeed)
};

}  // namespace Corvane::Brasswing
