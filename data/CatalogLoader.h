#pragma once

#include "data/CatalogAssets.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Corvane::Brasswing {

// Reads and checks the authored catalog of an asset folder: economy.json, guns.json, skills.json,
// shield.json, enemies.json, quests.json and levels.json. Everything is checked before the
// game starts, so a broken file never turns into a wrong value during play. When the
// folder has a pools.json, every unit pool key must be one of its pools; when its waves/
// folder holds templates, every level must name one of them (waves/<name>.json).
class CatalogLoader {
public:
    // Throws engine::AssetError naming the file, the JSON path and the problem: a missing
    // file, invalid JSON, a missing, unknown or mistyped field, a value out of range, a
    // repeated id or an unknown name.
    // With isKnownPicture (the loaded sprites), every record's picture must be known too.
    static CatalogAssets Load(const std::filesystem::path& assetFolder,
                              const std::function<bool(std::string_view)>& isKnownPicture = {});
};

}  // namespace Corvane::Brasswing
