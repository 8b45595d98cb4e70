/*
 * Loads sound tables from disk and checks both the clips they yield and the errors they raise. One
 * test reads the project's own sounds folder; the others use a temporary folder holding one small
 * sound and one small tune, to which each adds its own table before loading. A bad table must
 * raise an AssetError that names the file, the member and the problem.
 */
#include "audio/AudioAssets.h"

#include "engine/storage/AssetError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace test {
namespace {

using Corvane::Brasswing::AudioAssets;

// Without the environment variable the path is relative, so the tests must then be started from
// the folder that holds assets.
std::filesystem::path ProjectSounds() {
    const char* assets = std::getenv("BRASSWING_ASSETS");
    return std::filesystem::path(assets != nullptr ? assets : "assets") / "sounds";
}

TEST(AudioAssets, TheProjectsTableHasEveryClipAndTheMusicLists) {
    const auto assets = AudioAssets::Load(ProjectSounds());
    // This refers into the loaded assets, which must stay alive as long as the table is used.
    const Corvane::Brasswing::AudioSO& table = *assets->table;
    for (const auto& clip : {table.gameOver, table.levelCompleted, table.upgradeSuccess, table.buySuccess,
                             table.buyBooster, table.gunUnlocked, table.reward, table.btnClick}) {
        EXPECT_NE(clip, nullptr);
    }
    EXPECT_GE(table.bgms.size(), 2u) << "at least two level tracks";
    EXPECT_GE(table.menus.size(), 1u) << "and a menu track";
    for (const auto& clip : table.bgms) EXPECT_NE(clip, nullptr);
}

class AudioAssetsErrors : public ::testing::Test {
protected:
    // Both files are valid, so a load error in these tests comes from the table. They supply the
    // names "beep" and "tune"; the table itself is still missing, so WriteTable has to come before
    // Load.
    void SetUp() override {
        std::ofstream(folder.path() / "sounds.json") << R"({"sampleRate": 8000, "sounds": [
            {"name": "beep", "layers": [{"waveform": "sine", "frequency": 440, "duration": 0.1, "volume": 0.5}]}]})";
        std::ofstream(folder.path() / "music.json") << R"({"sampleRate": 8000, "tracks": [
            {"name": "tune", "tempo": 120, "voices": [
              {"instrument": {"waveform": "sine", "volume": 0.5}, "notes": "C4"}]}]})";
    }
    void WriteTable(const std::string& text) { std::ofstream(folder.path() / "sound_table.json") << text; }

    TempFolder folder;
};

TEST_F(AudioAssetsErrors, AMemberLeftOutIsAnEmptyClip) {
    // One table may draw on both files: "beep" is a sound and "tune" is a music track.
    WriteTable(R"({"reward": "beep", "bgms": ["tune"]})");
    const auto assets = AudioAssets::Load(folder.path());
    EXPECT_EQ(assets->table->reward->name(), "beep");
    EXPECT_EQ(assets->table->gameOver, nullptr);
    EXPECT_TRUE(assets->table->menus.empty());
}

TEST_F(AudioAssetsErrors, NamesTheMemberOfAnUnknownOrMisspeltEntry) {
    struct Case {
        const char* table;
        const char* path;
        const char* problem;
    };
    // List positions count from 0, so "tuna", the second entry, is reported at bgms[1]. Member
    // names are case-sensitive: "gameover" is unknown, and its path is empty because the fault
    // lies with the top-level object, while the problem text carries the name.
    for (const Case& bad : {Case{R"({"reward": "boop"})", "reward", "no sound named 'boop'"},
                            Case{R"({"bgms": ["tune", "tuna"]})", "bgms[1]", "no sound named 'tuna'"},
                            Case{R"({"gameover": "beep"})", "", "unknown member 'gameover'"},
                            Case{R"({"menus": "tune"})", "menus", "expected array"}}) {
        WriteTable(bad.table);
        try {
            AudioAssets::Load(folder.path());
            // Reached when Load did not throw. The failure is noted and the remaining tables are
            // still tried; an exception of another type would end the test.
            ADD_FAILURE() << bad.table << " was accepted";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(error.File().find("sound_table.json"), std::string::npos) << bad.table;
            EXPECT_EQ(error.Path(), bad.path) << bad.table;
            EXPECT_NE(error.Problem().find(bad.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace test
