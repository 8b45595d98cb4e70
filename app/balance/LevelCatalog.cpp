/*
 * Builds the list of levels by reading the names in levels.json and searching each one's wave file
 * for a boss. Load gives a catalog only when every file was read and parsed; the first problem
 * ends it with a message. The flags stay in the order of the names, and that order is what
 * IsBossLevel relies on to find a level.
 */
#include "app/balance/LevelCatalog.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace balance {

namespace {

// Searches depth first, at any nesting, and stops at the first hit. Only a JSON true counts:
// "isBoss": 1 or "true" is passed over.
bool HasBoss(const nlohmann::json& node) {
    if (node.is_object()) {
        const auto boss = node.find("isBoss");
        if (boss != node.end() && boss->is_boolean() && boss->get<bool>()) return true;
        for (const auto& [key, value] : node.items()) {
            (void)key;
            if (HasBoss(value)) return true;
        }
    } else if (node.is_array()) {
        for (const auto& value : node)
            if (HasBoss(value)) return true;
    }
    return false;
}

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file);
    if (!in) {
        problem = "cannot read " + file.string();
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        problem = file.string() + " is not JSON";
        return std::nullopt;
    }
    return document;
}

}  // namespace

std::optional<LevelCatalog> LevelCatalog::Load(const std::filesystem::path& assets, std::string& problem) {
    const std::optional<nlohmann::json> levels = ReadJson(assets / "levels.json", problem);
    if (!levels) return std::nullopt;
    const auto list = levels->find("waveControllers");
    if (list == levels->end() || !list->is_array() || list->empty()) {
        problem = (assets / "levels.json").string() + " lists no levels";
        return std::nullopt;
    }
    LevelCatalog catalog;
    for (const auto& name : *list) {
        if (!name.is_string()) {
            problem = (assets / "levels.json").string() + ": a level name is not text";
            return std::nullopt;
        }
        const std::optional<nlohmann::json> waves =
            ReadJson(assets / "waves" / (name.get<std::string>() + ".json"), problem);
        if (!waves) return std::nullopt;
        catalog.m_bossLevels.push_back(HasBoss(*waves));
    }
    return catalog;
}

// Level 1 reads entry 0; level 0 or one past the last is simply no boss level.
bool LevelCatalog::IsBossLevel(int level) const {
    return level >= 1 && level <= LevelCount() && m_bossLevels[static_cast<std::size_t>(level - 1)];
}

}  // namespace balance
