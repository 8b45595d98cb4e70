/*
 * Reads the coin shop's products from a JSON file, refusing unknown members and repeated ids, and
 * keeps the packs in file order.
 */
#include "ui/IAPSO.h"

#include "engine/storage/JsonFileReader.h"

#include <set>

namespace Corvane::Brasswing {

IAPSO IAPSO::Load(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    const engine::JsonNode root = reader.Root();
    root.RequireKnownMembers({"noadsId", "noadsLocalPrice", "items"});
    IAPSO shop;
    shop.noadsId = root["noadsId"].AsNonEmptyString();
    shop.noadsLocalPrice = root["noadsLocalPrice"].AsString();
    // A store answers by product id: two products with one id would credit the wrong pack.
    std::set<std::string> ids{shop.noadsId};
    for (const engine::JsonNode& entry : root["items"].Items()) {
        entry.RequireKnownMembers({"id", "amount", "localPrice"});
        IAPItem item;
        item.id = entry["id"].AsNonEmptyString();
        // insert reports false when the id is already in the set, which starts with the no-ads id:
        // a pack reusing that id fails just as a repeated pack id does.
        entry["id"].Check(ids.insert(item.id).second, "a second product with this id");
        // 1 is the smallest amount taken; a pack of 0 coins is refused.
        item.amount = entry["amount"].AsInt(1);
        item.localPrice = entry["localPrice"].AsString();
        shop.items.push_back(std::move(item));
    }
    return shop;
}

}  // namespace Corvane::Brasswing
