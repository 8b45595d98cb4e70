#pragma once

#include "data/CatalogAssets.h"

#include <string>
#include <vector>

namespace app {

// The levels the player may choose with --level, read from the saved document without
// writing anything, so that a refused choice leaves the store exactly as it was. It reads the
// progress the way the data scene's start-up does: a level with a stored record is
// unlocked when the record says so; one without (all of them before the first save) only
// when it is the first level or the catalog is in testing mode. The start-up still has
// the last word: the choice itself goes through the catalog's level selection.
class UnlockedLevels {
public:
    // Level numbers as the player counts them (from 1), in order.
    // document: the saved document, "" when none is stored.
    static std::vector<int> InDocument(const Corvane::Brasswing::CatalogAssets& catalog, const std::string& document);
    // "1", "1-3" or "1-3, 5, 7-8".
    static std::string Describe(const std::vector<int>& numbers);
};

}  // namespace app
