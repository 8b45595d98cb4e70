#pragma once

#include "engine/storage/JsonRecord.h"

#include <filesystem>
#include <memory>

namespace Corvane {

// The authored economy constants used at start-up and when a level is completed.
class GameConfigSO {
public:
    // Start with a million coins and everything unlocked; for playtesting only.
    bool testingModeEnable = false;
    int startingCoin = 0;
    int minLevelBonus = 0;
    // Excluded from the bonus draw; above minLevelBonus.
    int maxLevelBonus = 1;
    int openChestPrice = 0;

    ENGINE_JSON_RECORD(testingModeEnable, startingCoin, minLevelBonus, maxLevelBonus, openChestPrice)

    // The bonus offered for completing the current level: a draw from [minLevelBonus,
    // maxLevelBonus) times the level number (curLevelId + 1), at most the largest coin total.
    int LevelBonus() const;

    // Reads and checks economy.json; throws engine::AssetError naming the file, the field
    // and the problem.
    static std::shared_ptr<GameConfigSO> Load(const std::filesystem::path& file);
};

}  // namespace Corvane
