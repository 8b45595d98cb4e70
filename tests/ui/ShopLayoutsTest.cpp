/*
 * Checks that the shop's layouts load from the project's own interface files, and that loading
 * fails with a precise error once one of them lacks something the code needs. Each test copies the
 * files to a temporary folder, and a failing case replaces one piece of text there before loading,
 * so the project's files are only read. The error is then compared by file, element and problem.
 */
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/AssetError.h"
#include "scenes/GameAssets.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"
#include "ui/ShopLayouts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

// The project's own interface files copied to a folder of the test's, one of them changed.
class ShopLayoutsTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The layouts name sprites, and an unknown name is an error, so the catalog has to be
        // filled before any layout is loaded.
        engine::SpriteCatalog::Load(GameAssets::DefaultFolder() / "sprites");
    }
    static void CopyUi(const test::TempFolder& folder) {
        // The folder has to hold plain files only, as copy_file throws on a directory.
        for (const auto& entry : std::filesystem::directory_iterator(GameAssets::DefaultFolder() / "ui"))
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    static void Change(const test::TempFolder& folder, const std::string& file, const std::string& from,
                       const std::string& to) {
        std::ifstream in(folder / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        // Only the first match is replaced, so the text must be long enough to pick out the right
        // place. The BuyButton case includes the type line above the name, with its exact spacing,
        // for that reason.
        const std::size_t at = content.find(from);
        // A layout whose wording has changed fails here, naming the text that was not found.
        ASSERT_NE(at, std::string::npos) << from;
        content.replace(at, from.size(), to);
        // The temporary stream closes at the end of the statement, so the whole text is written
        // before the layouts are loaded.
        std::ofstream(folder / file) << content;
    }
};

TEST_F(ShopLayoutsTest, TheGamesOwnLayoutsHaveEveryElementTheCodeWires) {
    test::TempFolder folder;
    CopyUi(folder);
    const ShopLayouts layouts = ShopLayouts::Load(folder / "shop.json");
    EXPECT_EQ(layouts.star.activeSprite, "icon_star");
    EXPECT_EQ(layouts.tabs.selected.sprite, "shop_tab_selected");
}

TEST_F(ShopLayoutsTest, ALayoutWithoutAnElementTheCodeNeedsIsABadAssetNamingFileAndElement) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* errorFile;
        const char* where;
        const char* problem;
    };
    // Four elements renamed, two of the wrong type, one file name that leads out of the folder and
    // one unknown sprite. The error names the changed file, even though loading starts at
    // shop.json.
    const std::vector<Case> cases{
        {"row_gun_shop.json", "\"BuyPrice\"", "\"Price\"", "row_gun_shop.json", "BuyPrice", "no element"},
        {"gun_selection.json", "\"NextButton\"", "\"Next\"", "gun_selection.json", "NextButton", "no element"},
        {"row_skill_shop.json", "\"Description\"", "\"About\"", "row_skill_shop.json", "Description", "no element"},
        {"dialog_shop.json", "\"SkillShopContent\"", "\"Skills\"", "dialog_shop.json", "SkillShopContent",
         "no element"},
        {"gun_selection.json", "\"type\": \"Button\",\n      \"name\": \"BuyButton\"",
         "\"type\": \"Image\",\n      \"name\": \"BuyButton\"", "gun_selection.json", "BuyButton", "kind"},
        {"item_star.json", "\"type\": \"Image\"", "\"type\": \"Panel\"", "item_star.json", "Star", "Image"},
        {"shop.json", "\"gun_selection.json\"", "\"../gun_selection.json\"", "shop.json", "gunSelection", "file name"},
        {"shop.json", "\"icon_star_empty\"", "\"no_such_star\"", "shop.json", "star.inactiveSprite", "unknown sprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        // A new folder for each case keeps one change from reaching the next.
        test::TempFolder folder;
        CopyUi(folder);
        Change(folder, c.file, c.from, c.to);
        try {
            ShopLayouts::Load(folder / "shop.json");
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& error) {
            // Only the file name is compared, since the folder is a temporary one.
            EXPECT_EQ(std::filesystem::path(error.File()).filename(), c.errorFile);
            EXPECT_NE(error.Path().find(c.where), std::string::npos) << error.what();
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
