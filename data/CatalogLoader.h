#pragma once

#include "data/CatalogAssets.h"
#include "data/CatalogReferences.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace Corvane::Brasswing {

// Reads and checks the authored catalog of an asset folder: economy.json, guns.json, skills.json,
// shield.json, enemies.json, quests.json and levels.json. Everything is checked before the
// game starts, so a broken file never turns into a wrong value during play. References into
// other files are checked against what the game loaded from them (the references given):
// pictures against the sprites, unit pool keys against the pools, levels against the wave
// templates. The loader reads no other file for them.
class CatalogLoader {
public:
    // Throws engine::AssetError naming the file, the JSON path and the problem: a missing
    // file, invalid JSON, a missing, unknown or mistyped field, a value out of range, a
    // repeated id or an unknown name.
    static CatalogAssets Load(const std::filesystem::path& assetFolder, const CatalogReferences& references = {});

    // The catalog's files, in the order Load reads them. No file's check looks at another
    // file, so each can be read on its own.
    static std::span<const std::string_view> Files();
    // Reads one of Files() into its part of assets, exactly as Load reads it, leaving the
    // other parts as they are. Throws engine::AssetError as Load does, and
    // std::invalid_argument for a name that is not one of Files().
    static void LoadFile(const std::filesystem::path& assetFolder, std::string_view fileName, CatalogAssets& assets,
                         const CatalogReferences& references = {});
};

}  // namespace Corvane::Brasswing
