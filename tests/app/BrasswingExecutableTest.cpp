// The executable as a player or a modder meets it: flags, a headless run, and a broken
// asset folder that must stop the game with a message naming the file and the place.
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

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

using RunResult = test::CommandResult;

// Runs the game with these arguments, or (withExecutable false) this whole command line.
RunResult RunGame(const std::string& arguments, bool withExecutable = true) {
    // Passing false is for command lines that need something ahead of the executable, such as env
    // settings or shell limits.
    return test::RunCommand((withExecutable ? std::string(BRASSWING_EXECUTABLE) + " " : "") + arguments);
}

// Gives each test its own folder, named after the process and the test, and removes it afterwards.
// dataDir is only a path: SetUp does not create it, so a test can tell from its existence whether
// the game opened a store.
class BrasswingExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("brasswing-exe-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left this folder behind, and a store found in it would
        // change which levels are unlocked.
        fs::remove_all(root);
        fs::create_directories(root);
        dataDir = root / "data";
    }
    void TearDown() override { fs::remove_all(root); }

    // Works on a copy so that a test can damage a file without touching the real assets. The copy
    // does not overwrite: a caller that wants a second one must remove the first.
    fs::path CopyOfAssets() {
        const fs::path copy = root / "assets";
        fs::copy(BRASSWING_ASSETS_DIR, copy, fs::copy_options::recursive);
        return copy;
    }
    // Reads the whole file, lets the callback edit the text and writes it back. The reading stream
    // is a temporary that is gone before the same file is opened again and truncated.
    static void Rewrite(const fs::path& file, const std::function<void(std::string&)>& change) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string content = text.str();
        change(content);
        std::ofstream(file, std::ios::trunc) << content;
    }
    // Five frames get the game through start-up and into its save store without playing a level to
    // its end.
    std::string Common() const { return "--headless --frames 5 --data-dir " + dataDir.string(); }
    // A headless run to the end of the level.
    std::string Play() const { return "--headless --data-dir " + dataDir.string(); }
    // Reads in binary mode so that a comparison covers the exact contents. A file that cannot be
    // opened gives an empty string.
    static std::string Bytes(const fs::path& file) {
        std::stringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }

    fs::path root;
    fs::path dataDir;
};

TEST_F(BrasswingExecutableTest, HeadlessRunPrintsASummaryAndExitsZero) {
    const RunResult result = RunGame(Common());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("ran 5 frames"), std::string::npos) << result.output;
    EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite")) << "the save store is opened under --data-dir";
}

// Both runs use the same data folder and the second names no level, so the only thing that can
// make it start level 2 is the progress saved by the first.
TEST_F(BrasswingExecutableTest, HeadlessRunPlaysTheLevelToItsEndAndKeepsTheProgress) {
    const RunResult first = RunGame(Play());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("level 1 started\n"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("wave 1/3 began"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("wave 1/3 passed: "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("level won after 3 waves"), std::string::npos) << first.output;

    const RunResult second = RunGame(Play());
    EXPECT_NE(second.output.find("level 2 started"), std::string::npos)
        << "the unlocked level was saved: " << second.output;
}

TEST_F(BrasswingExecutableTest, LevelFlagChoosesAnUnlockedLevelAndKeepsTheProgress) {
    // Levels 1 and 2 won (the second by the autoplayer): 1 to 3 are open and the player
    // stands on level 3.
    ASSERT_EQ(RunGame(Play()).exitCode, 0);
    // Names no level, so it continues with level 2, which the run before it unlocked.
    ASSERT_EQ(RunGame(Play() + " --autoplay").exitCode, 0);

    // Sixty frames start level 2 without finishing it. The next run names no level: had the choice
    // not been saved, it would start level 3.
    const RunResult chosen = RunGame(Play() + " --level 2 --frames 60");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
    EXPECT_NE(chosen.output.find("level 2 started"), std::string::npos) << chosen.output;

    // Seed 2: the autoplayer wins this replay with what is left of the coins.
    const RunResult next = RunGame(Play() + " --autoplay --seed 2");
    EXPECT_NE(next.output.find("level 2 started"), std::string::npos) << "the chosen level is saved: " << next.output;
    ASSERT_NE(next.output.find("level won"), std::string::npos)
        << "a replay that is lost would prove nothing below: " << next.output;
    // Asking for a locked level is a way to read the progress, because the refusal lists what is
    // open. The space after "1-3" in the expected text keeps a longer number such as 1-30 from
    // matching.
    const RunResult locked = RunGame(Play() + " --level 4");
    EXPECT_EQ(locked.exitCode, 2);
    EXPECT_NE(locked.output.find("unlocked levels: 1-3 "), std::string::npos)
        << "replaying level 2 unlocks nothing new: " << locked.output;
}

TEST_F(BrasswingExecutableTest, TheAutoplayerWinsTheFirstLevelHeadless) {
    const RunResult result = RunGame(Play() + " --autoplay");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("level 1 started"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("level won after 3 waves"), std::string::npos) << result.output;
}

// Passes as soon as one seed shows a skill being spent. The full command is written out instead of
// using Play(), whose --data-dir cannot be combined with --sandbox.
TEST_F(BrasswingExecutableTest, TheAutoplayerSpendsTheSkillsEnemiesDropAndSaysSo) {
    // Alone from a fresh save, a late level gets crowded enough at the shield for the
    // skills its enemies drop to be spent. Which seeds crowd it moves with the content, so
    // any of a handful will do; none of them doing it means the autoplayer never spends.
    std::string outputs;
    for (int seed = 1; seed <= 10; ++seed) {
        const RunResult result =
            RunGame(std::string(BRASSWING_EXECUTABLE) + " --headless --sandbox --level 16 --autoplay --seed " +
                        std::to_string(seed),
                    false);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        // Both fragments are needed: the first finds a log line about a skill right after its time
        // stamp, the second says that it was triggered.
        if (result.output.find("] skill ") != std::string::npos &&
            result.output.find(" triggered; ") != std::string::npos)
            return;
        // Kept for the failure message, which then shows all ten games.
        outputs += result.output;
    }
    ADD_FAILURE() << "no skill was spent on level 16 with seeds 1 to 10:\n" << outputs;
}

// Refusals are tried twice: with no store, where none may appear, and against an existing store,
// which must come through unchanged.
TEST_F(BrasswingExecutableTest, RefusedRunsLeaveTheStoreByteForByte) {
    const RunResult fresh = RunGame(Play() + " --level 5");
    EXPECT_EQ(fresh.exitCode, 2) << fresh.output;
    EXPECT_NE(fresh.output.find("level 5 is locked; unlocked levels: 1 "), std::string::npos) << fresh.output;
    EXPECT_FALSE(fs::exists(dataDir)) << "a refused level creates no store";

    // Creates the store the refusals are measured against. Five frames win nothing, so level 1 is
    // still the only one unlocked.
    ASSERT_EQ(RunGame(Common()).exitCode, 0);
    const std::string stored = Bytes(dataDir / "prefs.sqlite");
    // Level 20 exists but is locked, while 21 and 0 lie just outside the range, so the two kinds
    // of refusal must give different messages. The --sandbox row is refused because Play() already
    // passes --data-dir.
    const struct {
        const char* flags;
        const char* expected;
    } cases[] = {
        {"--level 5", "level 5 is locked; unlocked levels: 1 "},
        {"--level 20", "level 20 is locked"},
        {"--level 0", "--level 0 is out of range: the game has levels 1 to 20"},
        {"--level -3", "--level -3 is out of range: the game has levels 1 to 20"},
        {"--level 21", "--level 21 is out of range: the game has levels 1 to 20"},
        {"--level ''", "--level takes a level number"},
        {"--sandbox", "--sandbox keeps its progress in memory and cannot be combined with --data-dir"},
    };
    for (const auto& c : cases) {
        const RunResult result = RunGame(Play() + " " + c.flags);
        EXPECT_EQ(result.exitCode, 2) << c.flags << ": " << result.output;
        EXPECT_NE(result.output.find(c.expected), std::string::npos) << c.flags << ": " << result.output;
        EXPECT_EQ(result.output.find("started"), std::string::npos) << c.flags << ": nothing is played";
        // Compared after every refusal, so a failure names the flags that changed the store.
        EXPECT_EQ(Bytes(dataDir / "prefs.sqlite"), stored) << c.flags;
        EXPECT_EQ(fs::directory_iterator(dataDir)->path().filename(), "prefs.sqlite") << c.flags;
    }
}

// Level 5 would be refused on a fresh save, so starting it shows that the sandbox ignores locks.
// The second run then begins at level 1, which shows that the win was not stored anywhere.
TEST_F(BrasswingExecutableTest, SandboxPlaysAnyLevelAndTouchesNoSave) {
    // Where the save would go without --data-dir.
    const std::string home = "env HOME=" + (root / "home").string() + " XDG_DATA_HOME=" + (root / "xdg").string();
    // Written as a whole command line because the env settings must come before the executable.
    // Neither of the two folders they name has been created, so finding one at the end would mean
    // the game wrote there.
    const RunResult locked =
        RunGame(home + " " + BRASSWING_EXECUTABLE + " --headless --sandbox --level 5 --autoplay", false);
    ASSERT_EQ(locked.exitCode, 0) << locked.output;
    EXPECT_NE(locked.output.find("level 5 started"), std::string::npos) << locked.output;
    EXPECT_NE(locked.output.find("level won"), std::string::npos) << locked.output;

    const RunResult saved = RunGame(home + " " + BRASSWING_EXECUTABLE + " --headless --sandbox", false);
    EXPECT_NE(saved.output.find("level 1 started"), std::string::npos)
        << "the won level was not kept: " << saved.output;
    EXPECT_FALSE(fs::exists(root / "home")) << "no save folder is created";
    EXPECT_FALSE(fs::exists(root / "xdg")) << "no save folder is created";
}

// The menu's play button opens level selection, a dialog; the scene tests walk the menu.
TEST_F(BrasswingExecutableTest, TheStartSceneOpensTheMenuAndWaits) {
    // Twenty frames are enough to pass the loading step and reach the menu. The run presses
    // nothing, so a started level would have to come from the game itself.
    const RunResult idle = RunGame("--scene start --sandbox --headless --frames 20");
    ASSERT_EQ(idle.exitCode, 0) << idle.output;
    EXPECT_NE(idle.output.find("scene 'Menu'"), std::string::npos) << "after loading, the menu waits\n" << idle.output;
    EXPECT_EQ(idle.output.find("started"), std::string::npos) << "no level starts by itself\n" << idle.output;
}

// Reads the picture's size from its header instead of decoding the image.
TEST_F(BrasswingExecutableTest, ScreenshotIsWrittenWithoutADisplay) {
    const fs::path picture = root / "frame.png";
    const RunResult result = RunGame("--screenshot " + picture.string() + " --frames 3 --data-dir " + dataDir.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ASSERT_TRUE(fs::exists(picture));
    std::ifstream png(picture, std::ios::binary);
    // The first 24 bytes of a PNG hold the 8-byte signature, the length and type of the first
    // chunk (4 bytes each), then the width at offset 16 and the height at offset 20.
    std::array<unsigned char, 24> header{};
    png.read(reinterpret_cast<char*>(header.data()), header.size());
    // PNG stores its numbers with the highest byte first. A width of 540 is the bytes 0, 0, 2, 28,
    // and 2 * 256 + 28 gives 540 again.
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(be32(16), 540) << "width";
    EXPECT_EQ(be32(20), 960) << "height";
}

TEST_F(BrasswingExecutableTest, AnUnwritableScreenshotIsOneErrorAndExitCodeOne) {
    // A plain file that the second case uses as though it were a folder.
    std::ofstream(root / "a-file") << "not a folder";
    // Files may grow to 8 KB, and going past that is an error instead of a fatal signal.
    const std::string smallFiles = "trap '' XFSZ; ulimit -f 16; exec ";
    // limits is shell text placed before the executable. It ends in exec, so the game replaces the
    // shell and inherits both the size limit and the ignored signal; the write then fails with an
    // error the game can report.
    const struct {
        const char* what;
        fs::path target;
        const char* reason;
        std::string limits;
    } cases[] = {
        {"a missing folder", root / "no" / "such" / "frame.png", "No such file or directory", ""},
        {"a file where a folder should be", root / "a-file" / "frame.png", "Not a directory", ""},
        // Opens fine and takes nothing: only a checked flush and close tell.
        {"a full device", "/dev/full", "No space left on device", ""},
        {"a picture larger than the file may grow", root / "frame.png", "File too large", smallFiles},
    };
    for (const auto& c : cases) {
        // Runs in the sandbox, so no save store is involved and the screenshot is the only file
        // the run is asked to write.
        const RunResult result =
            RunGame(c.limits + BRASSWING_EXECUTABLE + " --sandbox --frames 3 --screenshot " + c.target.string(), false);
        EXPECT_EQ(result.exitCode, 1) << c.what << ": " << result.output;
        // The whole output is compared, not a fragment, so a second error line or a stray warning
        // would fail the test. Exit code 1 sets this failure apart from usage errors, which exit
        // with 2.
        const std::string expected =
            "brasswing: the screenshot was not written: cannot write " + c.target.string() + ": " + c.reason + "\n";
        EXPECT_EQ(result.output, expected) << c.what;
    }
    // This is the target of the last case, where writing had begun before the limit was reached,
    // so the partial file must have been removed.
    EXPECT_FALSE(fs::exists(root / "frame.png")) << "no half-written picture is left";
}

TEST_F(BrasswingExecutableTest, UnknownFlagIsAClearMessageAndExitCodeTwo) {
    const RunResult result = RunGame("--speed 9");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--speed"), std::string::npos) << result.output;
}

// Every row is refused while the command line is being read, before a store or a video driver is
// involved. The first row for a flag checks its full message, and later rows check that the
// offending text is quoted back.
TEST_F(BrasswingExecutableTest, MalformedNumbersAndAnEmptyScreenshotNameAreUsageErrors) {
    // The two quotes in a row are for the shell, which turns them into an empty argument. The
    // value -1 must be refused rather than wrap round to a huge unsigned seed, and 99999999999
    // does not fit the frame count.
    const struct {
        const char* flags;
        const char* expected;
    } cases[] = {
        {"--seed ''", "--seed takes a whole number from 0 to 18446744073709551615 (got '')"},
        {"--seed -1", "(got '-1')"},
        {"--seed 18446744073709551616", "(got '18446744073709551616')"},
        {"--seed 12abc", "(got '12abc')"},
        {"--frames ''", "--frames takes a whole number of frames, 0 or more (got '')"},
        {"--frames -5", "(got '-5')"},
        {"--frames 99999999999", "(got '99999999999')"},
        {"--size 540x", "--size takes WIDTHxHEIGHT"},
        // Refused before any video driver is asked for: no display, no SDL message.
        {"--screenshot ''", "--screenshot needs a file name"},
        {"--screenshot frame.png --frames 0", "the frame to capture, counted from 1"},
    };
    for (const auto& c : cases) {
        const RunResult result = RunGame(Play() + " " + c.flags);
        EXPECT_EQ(result.exitCode, 2) << c.flags << ": " << result.output;
        EXPECT_NE(result.output.find(c.expected), std::string::npos) << c.flags << ": " << result.output;
        // Position 0 means the output starts with the game's own prefix, so no library printed
        // anything before it.
        EXPECT_EQ(result.output.find("brasswing: "), 0u) << c.flags << ": the first line is ours: " << result.output;
        EXPECT_FALSE(fs::exists(dataDir)) << c.flags << ": nothing ran";
    }
}

// 2^64 - 1 needs all 64 bits, so a signed type anywhere between the flag and the message would
// show it as -1. The newline in the expected text makes sure the number ends there.
TEST_F(BrasswingExecutableTest, TheLargestSeedIsAcceptedAndShown) {
    const RunResult result = RunGame(Common() + " --seed 18446744073709551615");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("seed 18446744073709551615\n"), std::string::npos) << result.output;
}

TEST_F(BrasswingExecutableTest, HelpSaysWhatZeroFramesAndSandboxMean) {
    const RunResult result = RunGame("--help");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("0 (the default) is no limit"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("--sandbox"), std::string::npos) << result.output;
}

// Each row spoils one asset in a fresh copy; a row whose change is null deletes the file instead.
// The expected text names the file and, for a wrong value, the field inside it, since that is what
// a modder needs to find the mistake.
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
        {"invalid JSON", "waves/level_03.json", [](std::string& text) { text = "{ \"waves\": ["; }, "level_03.json"},
        {"a missing file", "quests.json", nullptr, "quests.json"},
        {"an unknown pool key in a wave", "waves/level_00.json",
         [](std::string& text) {
             // Both names are 12 characters long, so the JSON stays well formed and only the key
             // is wrong. If the asset no longer held the old name, find would return npos and
             // replace would throw, failing the test instead of letting it pass on an undamaged
             // file.
             const auto at = text.find("enemy_bomber");
             text.replace(at, 12, "enemy_dragon");
         },
         "enemy_dragon"},
        {"a bullet that stands still", "units.json",
         [](std::string& text) { text.replace(text.find("\"speed\": 16.0"), 13, "\"speed\": 0.0"); },
         "units.json: bullets[0].speed"},
    };
    for (const auto& c : cases) {
        // Removes the previous row's copy, because CopyOfAssets does not overwrite and the earlier
        // damage must not carry over into this row.
        fs::remove_all(root / "assets");
        const fs::path assets = CopyOfAssets();
        if (c.change)
            Rewrite(assets / c.file, c.change);
        else
            fs::remove(assets / c.file);
        const RunResult result = RunGame(Common() + " --assets " + assets.string());
        EXPECT_NE(result.exitCode, 0) << c.what;
        EXPECT_NE(result.output.find(c.expected), std::string::npos) << c.what << ": " << result.output;
        // The summary with the frame count is printed at the end of a run, so its absence shows
        // that no frames were played.
        EXPECT_EQ(result.output.find("ran "), std::string::npos) << c.what << ": the game must not start";
    }
}

}  // namespace

namespace {

// A broken sound driver warns the moment a device is asked for, so a run that prints no
// such line never tried to open one.
TEST(BrasswingExecutableSoundTest, HeadlessMutedAndScreenshotRunsOpenNoSoundDevice) {
    // Uses a folder object of its own because this test is not part of the fixture above.
    test::TempFolder temp;
    const std::string data = " --data-dir " + (temp.path() / "data").string();
    // The env prefix sets the variable for this one command, leaving the test process and other
    // tests unaffected.
    const std::string broken = "env SDL_AUDIODRIVER=no-such-driver " + std::string(BRASSWING_EXECUTABLE) + " ";
    // The elements are spelled as std::string so that the braced list has a single type; a bare
    // literal beside the concatenated string would not compile.
    for (const std::string& flags : {std::string("--headless --frames 5"), std::string("--headless --mute --frames 5"),
                                     "--screenshot " + (temp.path() / "frame.png").string()}) {
        const RunResult result = RunGame(broken + flags + data, false);
        // A run without sound must also finish normally, so the broken driver may affect neither
        // the exit code nor the output.
        EXPECT_EQ(result.exitCode, 0) << flags << ": " << result.output;
        EXPECT_EQ(result.output.find("sound device"), std::string::npos) << flags << ": " << result.output;
    }
}

}  // namespace
