// The executable as a player or a modder meets it: flags, a headless run, and a broken
// asset folder that must stop the game with a message naming the file and the place.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunGame(const std::string& arguments) {
    const std::string command = std::string(BRASSWING_EXECUTABLE) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) result.output += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class BrasswingExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("brasswing-exe-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        dataDir = root / "data";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path CopyOfAssets() {
        const fs::path copy = root / "assets";
        fs::copy(BRASSWING_ASSETS_DIR, copy, fs::copy_options::recursive);
        return copy;
    }
    static void Rewrite(const fs::path& file, const std::function<void(std::string&)>& change) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string content = text.str();
        change(content);
        std::ofstream(file, std::ios::trunc) << content;
    }
    std::string Common() const { return "--headless --frames 5 --data-dir " + dataDir.string(); }

    fs::path root;
    fs::path dataDir;
};

TEST_F(BrasswingExecutableTest, HeadlessRunPrintsASummaryAndExitsZero) {
    const RunResult result = RunGame(Common());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("ran 5 frames"), std::string::npos) << result.output;
    EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite")) << "the save store is opened under --data-dir";
}

TEST_F(BrasswingExecutableTest, HeadlessRunPlaysTheLevelToItsEndAndKeepsTheProgress) {
    const std::string play = "--headless --data-dir " + dataDir.string();
    const RunResult first = RunGame(play);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("level 01 started"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("wave 1/3 began"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("level completed"), std::string::npos) << first.output;

    const RunResult second = RunGame(play);
    EXPECT_NE(second.output.find("level 02 started"), std::string::npos) << "the unlocked level was saved: "
                                                                           << second.output;
    const RunResult chosen = RunGame(play + " --level 7 --frames 60");
    EXPECT_NE(chosen.output.find("level 07 started"), std::string::npos) << chosen.output;
}

TEST_F(BrasswingExecutableTest, ScreenshotIsWrittenWithoutADisplay) {
    const fs::path picture = root / "frame.png";
    const RunResult result = RunGame("--screenshot " + picture.string() + " --frames 3 --data-dir " + dataDir.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ASSERT_TRUE(fs::exists(picture));
    std::ifstream png(picture, std::ios::binary);
    std::array<unsigned char, 24> header{};
    png.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(be32(16), 540) << "width";
    EXPECT_EQ(be32(20), 960) << "height";
}

TEST_F(BrasswingExecutableTest, UnknownFlagIsAClearMessageAndExitCodeTwo) {
    const RunResult result = RunGame("--speed 9");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--speed"), std::string::npos) << result.output;
    const RunResult noSuchLevel = RunGame(Common() + " --level 99");
    EXPECT_EQ(noSuchLevel.exitCode, 2);
    EXPECT_NE(noSuchLevel.output.find("levels 1 to 20"), std::string::npos) << noSuchLevel.output;
}

TEST_F(BrasswingExecutableTest, BrokenAssetsStopTheGameNamingFileAndPlace) {
    const struct {
        const char* what;
        const char* file;
        std::function<void(std::string&)> change;
        const char* expected;
    } cases[] = {
        {"a mistyped field", "guns.json",
         [](std::string& text) { text.replace(text.find("\"damage\": 5.0"), 13, "\"damage\": \"5\""); },
         "guns.json: gunStats[0].damage"},
        {"invalid JSON", "waves/level_03.json", [](std::string& text) { text = "{ \"waves\": [" ; }, "level_03.json"},
        {"a missing file", "quests.json", nullptr, "quests.json"},
        {"an unknown pool key in a wave", "waves/level_00.json",
         [](std::string& text) {
             const auto at = text.find("enemy_grunt");
             text.replace(at, 11, "enemy_dragon");
         },
         "enemy_dragon"},
    };
    for (const auto& c : cases) {
        fs::remove_all(root / "assets");
        const fs::path assets = CopyOfAssets();
        if (c.change) Rewrite(assets / c.file, c.change);
        else fs::remove(assets / c.file);
        const RunResult result = RunGame(Common() + " --assets " + assets.string());
        EXPECT_NE(result.exitCode, 0) << c.what;
        EXPECT_NE(result.output.find(c.expected), std::string::npos) << c.what << ": " << result.output;
        EXPECT_EQ(result.output.find("ran "), std::string::npos) << c.what << ": the game must not start";
    }
}

}  // namespace
