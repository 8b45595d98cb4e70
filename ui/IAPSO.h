#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

// One coin pack of the coin shop: the store's product id, the coins it gives and the price
// shown before the store answers with its own.
struct IAPItem {
    std::string id;
    int amount = 0;
    std::string localPrice;
};

// The coin shop's products (assets/ui/iap.json): the no-ads product and the coin packs,
// in the order the shop lists them.
struct IAPSO {
    std::string noadsId;
    std::string noadsLocalPrice;
    std::vector<IAPItem> items;

    // Throws engine::AssetError naming the file, the JSON path and the problem: a missing
    // or empty id, a pack of no coins, or two products with one id.
    static IAPSO Load(const std::filesystem::path& file);
};

}  // namespace Corvane::Brasswing
