/*
 * Writes a small set of JSON assets into a temporary folder and checks what DialogTypesSO::Load
 * makes of them. A case starts from sound texts for the row, the shop canvas and the packs, and
 * replaces just the text it wants broken, so a failure can be laid to that text. Good input must
 * give back the named layout and the packs; broken input must raise an AssetError whose file, path
 * and message point at the fault.
 */
#include "engine/storage/AssetError.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"
#include "ui/DialogTypesSO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Corvane::Brasswing {
namespace {

// Leaving BuyButton out of these three children is enough to have the load refused.
constexpr const char* kRow =
    R"({"type": "Panel", "name": "Row", "children": [{"type": "Text", "name": "Price"}, {"type": "Text", "name": "Amount"},
       {"type": "Button", "name": "BuyButton"}]})";
constexpr const char* kShop =
    R"({"type": "Canvas", "name": "Shop", "children": [{"type": "ScrollView", "name": "List"},
       {"type": "Button", "name": "RestoreButton"}]})";
constexpr const char* kPacks =
    R"({"noadsId": "noads", "noadsLocalPrice": "$1", "items": [{"id": "small", "amount": 10, "localPrice": "$1"}]})";

// The texts one load reads. Only list has no default, and it comes first, so a case can give the
// members up to the one it breaks and leave the rest sound.
struct Files {
    std::string list;
    std::string row = kRow;
    std::string shop = kShop;
    std::string packs = kPacks;
};

// Members go in as raw JSON after a comma, so they must not be empty or end with a comma of their
// own.
std::string List(const std::string& members) {
    return R"({"storeUrl": "https://example.com/b", "rewardLine": "line.json", )" + members + "}";
}
const std::string kShopEntry = R"("dialogs": [{"type": "IAPShop", "layout": "shop.json"}])";
// Ends in a comma because other members follow it; kShopEntry has none and so has to come last.
const std::string kRowEntry = R"("layouts": {"IAPItemUI": "row.json"}, )";

class MenuLayoutsTest : public test::HeadlessTest {
protected:
    // Rewrites all five files before loading, so a broken text from one case can't linger into the
    // next, which uses the same folder. The text of line.json is fixed, as List names it in
    // rewardLine whatever the case.
    DialogTypesSO Load(const Files& files) {
        Write("dialogs.json", files.list);
        Write("line.json", R"({"type": "Panel", "name": "Line"})");
        Write("row.json", files.row);
        Write("shop.json", files.shop);
        Write("packs.json", files.packs);
        return DialogTypesSO::Load(folder / "dialogs.json");
    }
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before Load opens the file.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    test::TempFolder folder;
};

TEST_F(MenuLayoutsTest, NamedLayoutsAndCoinPacksAreReadWithTheDialogs) {
    const DialogTypesSO types = Load({List(kRowEntry + R"("coinPacks": "packs.json", )" + kShopEntry)});
    ASSERT_NE(types.Layout("IAPItemUI"), nullptr);
    EXPECT_EQ(types.Layout("IAPItemUI")->name, "Row");
    EXPECT_EQ(types.Layout("Nothing"), nullptr);
    ASSERT_NE(types.coinPacks, nullptr);
    ASSERT_EQ(types.coinPacks->items.size(), 1u);
    EXPECT_EQ(types.coinPacks->items[0].amount, 10);
    EXPECT_EQ(types.coinPacks->noadsId, "noads");
}

TEST_F(MenuLayoutsTest, AMissingElementLayoutOrBadPackIsABadAssetNamingFileAndPath) {
    const std::string full = List(kRowEntry + R"("coinPacks": "packs.json", )" + kShopEntry);
    struct Case {
        const char* what;
        Files files;
        const char* file;
        const char* path;
        const char* problem;
    };
    // A missing element is reported against the entry in dialogs.json that names the layout, not
    // against row.json or shop.json, while a fault in a pack is reported against packs.json
    // itself. For two products with one id the clash is between the pack and noadsId, both "a", so
    // a single pack is enough to cause it.
    const Case cases[] = {
        {"a row without its buy button",
         {full, R"({"type": "Panel", "name": "Row", "children": [{"type": "Text", "name": "Price"},
                   {"type": "Text", "name": "Amount"}]})"},
         "dialogs.json",
         "layouts.IAPItemUI",
         "BuyButton"},
        {"a dialog without its list",
         {full, kRow, R"({"type": "Canvas", "name": "Shop", "children": [
                   {"type": "Button", "name": "RestoreButton"}]})"},
         "dialogs.json",
         "dialogs[0].layout",
         "List"},
        {"a dialog without its row layout",
         {List(R"("coinPacks": "packs.json", )" + kShopEntry)},
         "dialogs.json",
         "dialogs[0].type",
         "IAPItemUI"},
        {"layouts not an object",
         {List(R"("layouts": ["row.json"], )" + kShopEntry)},
         "dialogs.json",
         "layouts",
         "object"},
        {"a layout outside the folder",
         {List(R"("layouts": {"IAPItemUI": "../row.json"}, )" + kShopEntry)},
         "dialogs.json",
         "layouts.IAPItemUI",
         "file name"},
        {"a pack of no coins",
         {full, kRow, kShop,
          R"({"noadsId": "n", "noadsLocalPrice": "", "items": [{"id": "a", "amount": 0, "localPrice": ""}]})"},
         "packs.json",
         "items[0].amount",
         ""},
        {"two products with one id",
         {full, kRow, kShop,
          R"({"noadsId": "a", "noadsLocalPrice": "", "items": [{"id": "a", "amount": 5, "localPrice": ""}]})"},
         "packs.json",
         "items[0].id",
         "second product"},
        {"a pack without an id",
         {full, kRow, kShop,
          R"({"noadsId": "n", "noadsLocalPrice": "", "items": [{"id": "", "amount": 5, "localPrice": ""}]})"},
         "packs.json",
         "items[0].id",
         "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ADD_FAILURE is reached only when Load returns, so a text that loads without an error
        // fails its case.
        try {
            Load(c.files);
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& error) {
            // Only the last part of the path is compared, because the folder is a temporary one.
            EXPECT_EQ(std::filesystem::path(error.File()).filename(), c.file);
            EXPECT_EQ(error.Path(), c.path);
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
