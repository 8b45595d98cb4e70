/*
 * Loads display settings from JSON written into a temporary folder and checks the values read,
 * their effect on the sorting layers and the camera, and the errors for bad input. The fixture
 * supplies two font files and a template with one slot per member, so a test spoils one member
 * while the others stay valid. Loading and applying are separate steps: Load returns a value, and
 * Apply puts it into shared engine state.
 */
#include "engine/platform/DisplaySettings.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/storage/AssetError.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class DisplaySettingsTest : public test::HeadlessTest {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement and Load
    // finds a complete file. A second call in the same test overwrites the first file.
    std::filesystem::path Write(const std::string& json) {
        const std::filesystem::path file = temp / "display.json";
        std::ofstream(file) << json;
        return file;
    }
    // A file with every member, one of them replaced.
    std::string With(const std::string& size, const std::string& layers, const std::string& regular) {
        // The arguments are pasted in as raw JSON, so a text value has to bring its own quotes.
        // The bold font is fixed and stays valid in each case.
        return R"({"logicalSize": )" + size + R"(, "sortingLayers": )" + layers + R"(, "fonts": {"regular": )" +
               regular + R"(, "bold": "fonts/bold.ttf"}})";
    }

    // Load refuses a font file that does not exist, so both must be there before a test loads
    // anything. Their content is just the word "font": these tests need the files to exist, not to
    // be usable fonts.
    void SetUp() override {
        HeadlessTest::SetUp();
        std::filesystem::create_directories(temp / "fonts");
        std::ofstream(temp / "fonts" / "regular.ttf") << "font";
        std::ofstream(temp / "fonts" / "bold.ttf") << "font";
    }

    test::TempFolder temp;
};

TEST_F(DisplaySettingsTest, ReadsTheLogicalSizeLayersAndFontsNextToTheFile) {
    const auto settings = engine::DisplaySettings::Load(
        Write(With(R"({"width": 540, "height": 960})", R"(["Back", "Default", "Front"])", R"("fonts/regular.ttf")")));
    EXPECT_EQ(settings.logicalWidth, 540);
    EXPECT_EQ(settings.logicalHeight, 960);
    EXPECT_EQ(settings.sortingLayers, (std::vector<std::string>{"Back", "Default", "Front"}));
    // The JSON holds the relative path fonts/regular.ttf, which is resolved against the folder of
    // display.json and not the working directory.
    EXPECT_EQ(settings.regularFont, temp / "fonts" / "regular.ttf");
    EXPECT_EQ(settings.boldFont, temp / "fonts" / "bold.ttf");

    settings.Apply();
    // Indices follow the order of the list from 0: Back 0, Default 1, Front 2.
    EXPECT_EQ(engine::SortingLayers::IndexOf("Front"), 2);
    EXPECT_EQ(engine::Camera::screenWidth(), 540);
    EXPECT_EQ(engine::Camera::screenHeight(), 960);
}

TEST_F(DisplaySettingsTest, AbsoluteFontPathsAreKept) {
    // The path is put between quotes below, because With expects JSON text.
    const std::string absolute = (temp / "fonts" / "regular.ttf").string();
    const auto settings = engine::DisplaySettings::Load(
        Write(With(R"({"width": 10, "height": 20})", R"(["Default"])", "\"" + absolute + "\"")));
    EXPECT_EQ(settings.regularFont, absolute);
}

TEST_F(DisplaySettingsTest, BadFilesNameThePlaceAndTheProblem) {
    struct Case {
        const char* what;
        std::string json;
        std::string expected;
    };
    const std::string size = R"({"width": 540, "height": 960})";
    const std::string layers = R"(["Default"])";
    const std::string font = R"("fonts/regular.ttf")";
    const std::vector<Case> cases{
        {"zero width", With(R"({"width": 0, "height": 960})", layers, font), "logicalSize.width"},
        {"huge height", With(R"({"width": 540, "height": 100000})", layers, font), "logicalSize.height"},
        {"size as text", With(R"("540x960")", layers, font), "logicalSize"},
        {"no Default layer", With(size, R"(["Back", "Front"])", font), "Default"},
        {"a layer twice", With(size, R"(["Default", "Units", "Units"])", font), "listed twice"},
        {"an empty layer name", With(size, R"(["Default", ""])", font), "sortingLayers[1]"},
        {"a missing font file", With(size, layers, R"("fonts/none.ttf")"), "no font file"},
        {"no fonts at all", R"({"logicalSize": {"width": 1, "height": 1}, "sortingLayers": ["Default"]})", "fonts"},
        {"not JSON", "{", "display.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            engine::DisplaySettings::Load(Write(c.json));
            // Reached when Load does not throw. The failure is recorded without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& error) {
            const std::string message = error.what();
            // Both parts are needed in the message: the file to open, and the member or problem to
            // look for in it.
            EXPECT_NE(message.find("display.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST_F(DisplaySettingsTest, AMissingFileIsAnAssetError) {
    EXPECT_THROW(engine::DisplaySettings::Load(temp / "none.json"), engine::AssetError);
}

}  // namespace
