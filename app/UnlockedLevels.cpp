/*
 * Works out which levels a save document leaves open, and writes such a list as text. InDocument
 * joins the stored records with the catalog's level count and testing switch; Describe shortens a
 * list in rising order into ranges.
 */
#include "app/UnlockedLevels.h"

#include "data/ItemStateUserData.h"
#include "engine/storage/JsonRecord.h"

namespace app {
namespace {

using Corvane::Brasswing::ItemStateUserData;

// The part of the save document that says which levels are open.
struct StoredLevels {
    std::vector<ItemStateUserData> levelStates;

    ENGINE_JSON_RECORD(levelStates)
};

StoredLevels ReadStoredLevels(const std::string& document) {
    StoredLevels stored;
    // Other members and unreadable parts are the start-up's business; what cannot be read
    // here counts as locked.
    if (!document.empty()) (void)engine::JsonRecord::Read(document, stored);
    return stored;
}

}  // namespace

std::vector<int> UnlockedLevels::InDocument(const Corvane::Brasswing::CatalogAssets& catalog,
                                            const std::string& document) {
    const StoredLevels stored = ReadStoredLevels(document);
    const bool unlockAll = catalog.gameConfig && catalog.gameConfig->testingModeEnable;
    const int count = catalog.levelManager ? static_cast<int>(catalog.levelManager->waveControllers.size()) : 0;
    std::vector<int> numbers;
    for (int id = 0; id < count; ++id) {
        // Record 0 belongs to level 1. A stored record decides even in testing mode, which opens
        // only levels past the stored ones: with 2 records and 4 levels it adds 3 and 4.
        const bool unlocked = id < static_cast<int>(stored.levelStates.size())
                                  ? stored.levelStates[static_cast<std::size_t>(id)].isUnlocked
                                  : id == 0 || unlockAll;
        if (unlocked) numbers.push_back(id + 1);
    }
    return numbers;
}

std::string UnlockedLevels::Describe(const std::vector<int>& numbers) {
    std::string text;
    // Each pass takes one run of neighbours: for 1, 2, 3, 5 the first pass has first 0 and last 2
    // and gives "1-3", the next starts at index 3 and adds ", 5".
    for (std::size_t first = 0; first < numbers.size();) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        if (!text.empty()) text += ", ";
        text += std::to_string(numbers[first]);
        if (last > first) text += "-" + std::to_string(numbers[last]);
        first = last + 1;
    }
    return text.empty() ? "none" : text;
}

}  // namespace app
