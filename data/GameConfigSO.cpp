#include "data/GameConfigSO.h"

#include "data/UserDataHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/JsonFileReader.h"

#include <algorithm>
#include <cstdint>

namespace Corvane {

int GameConfigSO::LevelBonus() const {
    const Brasswing::UserDataHandler* userData = Brasswing::UserDataHandler::Ins();
    if (!userData) engine::Log::Warning("No save data yet; the level bonus is drawn for the first level.");
    const int levelNumber = userData ? userData->curLevelId + 1 : 1;
    // Authored bonuses have no upper bound: a late level's product stops at the largest
    // coin total instead of wrapping round to a negative bonus.
    const std::int64_t bonus = std::int64_t{engine::Random::Range(minLevelBonus, maxLevelBonus)} * levelNumber;
    return static_cast<int>(std::clamp<std::int64_t>(bonus, 0, Brasswing::UserDataHandler::kMaxCoin));
}

std::shared_ptr<GameConfigSO> GameConfigSO::Load(const std::filesystem::path& file) {
    const engine::JsonFileReader reader(file);
    const engine::JsonNode root = reader.Root();
    auto config = std::make_shared<GameConfigSO>();
    root.ReadRecord(*config);
    root["startingCoin"].AsInt(0);
    root["minLevelBonus"].AsInt(0);
    root["openChestPrice"].AsInt(0);
    root["maxLevelBonus"].Check(config->maxLevelBonus > config->minLevelBonus, "must be above minLevelBonus");
    return config;
}

}  // namespace Corvane
