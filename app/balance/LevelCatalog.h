#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace balance {

// What the runner needs to know of the game's levels: how many there are and which end
// with a boss (a boss level is expected to be harder than the one after it).
class LevelCatalog {
public:
    // From the asset folder's levels.json and its wave files; none, with why, on a problem.
    static std::optional<LevelCatalog> Load(const std::filesystem::path& assets, std::string& problem);

    int LevelCount() const { return static_cast<int>(m_bossLevels.size()); }
    // level as players count them, from 1.
    bool IsBossLevel(int level) const;

private:
    std::vector<bool> m_bossLevels;
};

}  // namespace balance
