/*
 * Covers reading interface layouts from JSON, both a shipped example and deliberately broken text.
 * The good layout is loaded into a live scene, where its elements are found by path, compared with
 * expected values and clicked. The bad ones are written to a temporary file, and the AssetError
 * they raise must carry the file, the path of the offending member and the problem.
 */
#include "engine/ui/UiLayoutLoader.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/storage/AssetError.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path Assets() { return std::getenv("BRASSWING_ASSETS"); }

class UiLayoutLoaderTest : public test::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // Loaded first because layouts refer to sprites by name, and an unknown name is an error
        // when a layout is read.
        engine::SpriteCatalog::Load(Assets() / "sprites");
    }

    std::filesystem::path Write(const std::string& json) {
        const std::filesystem::path file = temp / "layout.json";
        // The stream is a temporary, so it closes and flushes at the end of this statement, before
        // a caller reads the file. Each call replaces the previous contents.
        std::ofstream(file) << json;
        return file;
    }

    test::TempFolder temp;
};

TEST_F(UiLayoutLoaderTest, TheExamplePanelBuildsAWorkingTree) {
    engine::GameObject* root = engine::UiLayoutLoader::Load(Assets() / "ui/example_panel.json", nullptr);
    ASSERT_NE(root->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder(), 10);
    engine::Transform* title = root->transform()->Find("Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->text(), "Settings");
    const engine::UiRect panel =
        root->transform()->Find("Panel")->gameObject()->GetComponent<engine::RectTransform>()->rect();
    // Centring gives (540 - 420) / 2 = 60 from the left and (960 - 320) / 2 = 320 from the bottom.
    EXPECT_EQ(panel, (engine::UiRect{{60, 320}, {420, 320}})) << "a 420 x 320 panel centred on the screen";
    EXPECT_FLOAT_EQ(root->transform()->Find("Panel/Volume")->gameObject()->GetComponent<engine::Slider>()->value(),
                    5.0f);

    auto* close = root->transform()->Find("Panel/Close")->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(close, nullptr);
    int clicks = 0;
    close->onClick.AddListener([&clicks] { ++clicks; });
    const engine::UiRect at = close->gameObject()->GetComponent<engine::RectTransform>()->rect();
    // Tap runs both the press frame and the release frame, so the click has been delivered when
    // the count is checked.
    Tap(at.center());
    EXPECT_EQ(clicks, 1) << "the button found by name takes a click at its own position";
}

TEST_F(UiLayoutLoaderTest, BadLayoutsNameTheFileAndThePath) {
    struct Case {
        const char* what;
        const char* json;
        const char* path;
        const char* problem;
    };
    // Indices in an expected path count from zero: in a size of [10,-5] the bad -5 is
    // rect.size[1]. Crossed anchors involve two members, so that path stops at rect.
    const Case cases[] = {
        {"unknown element type", R"({"type":"Canvas","children":[{"type":"Gizmo"}]})", "children[0].type",
         "unknown element type"},
        {"missing sprite", R"({"type":"Image","sprite":"no_such_sprite"})", "sprite", "unknown sprite"},
        {"negative size", R"({"type":"Panel","rect":{"size":[10,-5]}})", "rect.size[1]", ""},
        {"anchor above 1", R"({"type":"Panel","rect":{"anchorMax":[1.5,1]}})", "rect.anchorMax[0]", ""},
        {"anchor below 0", R"({"type":"Panel","rect":{"anchorMin":[0,-0.1]}})", "rect.anchorMin[1]", ""},
        {"crossed anchors", R"({"type":"Panel","rect":{"anchorMin":[0.8,0],"anchorMax":[0.2,1]}})", "rect",
         "anchorMin"},
        {"unknown member", R"({"type":"Text","fontsize":12})", "fontsize", "unknown member"},
        {"bad colour", R"({"type":"Image","color":"#12345z"})", "color", "hexadecimal"},
        {"missing type", R"({"name":"x"})", "type", ""},
        {"negative margin", R"({"type":"Panel","rect":{"margins":[0,0,-1,0]}})", "rect.margins[2]", ""},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = Write(c.json);
        try {
            engine::UiLayoutLoader::Read(file);
            // Reached only when Read returns normally. An exception of another type passes the
            // handler below and ends the test, leaving later cases untried.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(error.File().find("layout.json"), std::string::npos) << c.what << ": " << error.what();
            EXPECT_EQ(error.Path(), c.path) << c.what << ": " << error.what();
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

// The unknown type sits in the second child, behind a valid root and a valid first child, so a
// loader that created objects while still checking could leave "Broken" behind for Find.
TEST_F(UiLayoutLoaderTest, NothingIsBuiltFromABadFile) {
    const std::filesystem::path file =
        Write(R"({"type":"Canvas","name":"Broken","children":[{"type":"Panel"},{"type":"Gizmo"}]})");
    EXPECT_THROW(engine::UiLayoutLoader::Load(file, nullptr), engine::AssetError);
    EXPECT_EQ(engine::GameObject::Find("Broken"), nullptr);
}

}  // namespace
