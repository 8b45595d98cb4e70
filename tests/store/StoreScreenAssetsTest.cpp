/*
 * Checks that the coin shop's screen file and layout load together with the coin packs, and that a
 * broken pair is refused with a useful message. The fixture reads the project's own files once per
 * test and keeps them as JSON in memory. Load() writes a pair into a temporary folder and runs the
 * real loader on it, so spoiling a case never touches the project's assets. A refusal is expected
 * as an AssetError whose text contains the given fragment.
 */
#include "store/StoreScreenAssets.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/JsonRecord.h"
#include "scenes/GameAssets.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"
#include "ui/IAPSO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using Corvane::Brasswing::GameAssets;
using Corvane::Brasswing::IAPSO;

// A file that cannot be opened reaches the parser as empty text.
engine::Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str());
}

// Creates the parent folder first, because ofstream makes no directories and the layout lives in a
// subfolder. An earlier file of the same name is overwritten.
void WriteJson(const std::filesystem::path& file, const engine::Json& json) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json.dump(2);
}

// Removes the element named name from a layout tree.
bool RemoveElement(engine::Json& element, const std::string& name) {
    if (!element.contains("children")) return false;
    auto& children = element["children"];
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)["name"] == name) {
            // Erasing invalidates the iterator, so the function must return at once and not
            // continue the loop.
            children.erase(it);
            return true;
        }
        if (RemoveElement(*it, name)) return true;
    }
    return false;
}

// The project's coin shop files copied into a temporary asset folder, spoiled by each case.
class StoreScreenAssetsTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        const std::filesystem::path assets = GameAssets::DefaultFolder();
        // Has to follow the base set-up, which creates the runtime: loading registers the sprites
        // with the engine.
        engine::SpriteCatalog::Load(assets / "sprites");
        packs = IAPSO::Load(assets / "ui" / "iap.json");
        screen = ReadJson(assets / StoreScreenAssets::kFileName);
        layout = ReadJson(assets / "ui" / "payment_screen.json");
    }
    StoreScreenAssets Load() { return Load(screen, layout); }
    StoreScreenAssets Load(const engine::Json& screenFile, const engine::Json& layoutFile) {
        WriteJson(folder / StoreScreenAssets::kFileName, screenFile);
        WriteJson(folder / "ui" / "payment_screen.json", layoutFile);
        // The loader gets a pointer to the fixture's packs, which outlive the assets a test holds.
        return StoreScreenAssets::Load(folder.path(), &packs);
    }

    test::TempFolder folder;
    IAPSO packs;
    engine::Json screen;
    engine::Json layout;
};

TEST_F(StoreScreenAssetsTest, TheProjectsScreenPricesEveryPack) {
    const StoreScreenAssets assets = Load();
    EXPECT_EQ(assets.PriceOf("brasswing.coins.small"), 1);
    EXPECT_EQ(assets.PriceOf("brasswing.coins.giant"), 40);
    // An unknown id gives 0, which cannot be mistaken for a real price because a price of 0 is
    // refused at loading.
    EXPECT_EQ(assets.PriceOf("no.such.pack"), 0);
    EXPECT_EQ(assets.supportAddress, "support@brasswing.example");
}

TEST_F(StoreScreenAssetsTest, ABrokenFileIsRefusedNamingWhereAndWhy) {
    const struct {
        const char* what;
        std::function<void(engine::Json& screen, engine::Json& layout)> spoil;
        const char* expected;
    } cases[] = {
        {"a pack without a price", [](auto& s, auto&) { s["packPrices"].erase("brasswing.coins.giant"); },
         "no price for the coin pack 'brasswing.coins.giant'"},
        {"a price for no pack", [](auto& s, auto&) { s["packPrices"]["brasswing.coins.none"] = 3; },
         "no coin pack has this id"},
        {"a price of nothing", [](auto& s, auto&) { s["packPrices"]["brasswing.coins.small"] = 0; },
         "packPrices.brasswing.coins.small"},
        {"a support address with a query", [](auto& s, auto&) { s["supportAddress"] = "help@x.com?cc=a@b.c"; },
         "plain e-mail address"},
        {"a layout outside the assets", [](auto& s, auto&) { s["layout"] = "../elsewhere.json"; },
         "inside the asset folder"},
        {"a layout named by an absolute path", [](auto& s, auto&) { s["layout"] = "/etc/hostname"; },
         "inside the asset folder"},
        {"a missing element", [](auto&, auto& l) { RemoveElement(l, "CardProblem"); },
         "no element named 'CardProblem'"},
        {"a wheel without entries", [](auto&, auto& l) { RemoveElement(l, "EntryTemplate"); }, "EntryTemplate"},
        {"an unknown member", [](auto& s, auto&) { s["price"] = 1; }, "price"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils fresh copies, so its damage cannot carry over and cause the next case's
        // refusal.
        engine::Json spoiltScreen = screen;
        engine::Json spoiltLayout = layout;
        c.spoil(spoiltScreen, spoiltLayout);
        try {
            Load(spoiltScreen, spoiltLayout);
            // Reached only when loading did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& error) {
            // Matching a fragment ties the refusal to its intended cause, so a case refused for
            // some other reason still fails.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
