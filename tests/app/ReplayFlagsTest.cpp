// --record and --replay as a player or a tester meets them: a recorded level replays
// clean (exit 0), a changed one is caught (exit 3), a file that cannot be replayed is
// refused with a message (exit 2).
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using RunResult = test::CommandResult;

// The arguments follow the executable's path after one space and are not quoted, so a caller must
// separate flags and values itself. A string such as "--seed 3" therefore arrives as two
// arguments.
RunResult RunGame(const std::string& arguments) {
    return test::RunCommand(std::string(BRASSWING_EXECUTABLE) + " " + arguments);
}

// Binary mode keeps line ends byte for byte, which matters because the tests cut and search this
// text by position. A file that cannot be opened gives an empty string, not an error.
std::string Read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// Replaces whatever the file held, and the temporary stream closes at the end of the statement, so
// the text is on disk before the game is started on it.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class ReplayFlagsTest : public ::testing::Test {
protected:
    // One autoplayed level, recorded once for every case of a test.
    std::string Record() {
        // Level and seed are fixed and the level plays itself, so no input is needed. A failed run
        // is reported without stopping the test, and the text found is still returned.
        const RunResult run = RunGame("--headless --sandbox --level 1 --autoplay --seed 5 --record " + Path("run"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return Read(Path("run"));
    }
    std::string Path(const std::string& name) const { return (folder.path() / (name + ".replay")).string(); }

    test::TempFolder folder;
};

TEST_F(ReplayFlagsTest, ARecordedLevelReplaysHeadlessWithEqualStates) {
    Record();
    const RunResult replay = RunGame("--replay " + Path("run"));
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("the replay matches its recording"), std::string::npos) << replay.output;
}

TEST_F(ReplayFlagsTest, AReplayThatDivergesExitsThreeNamingTheFrame) {
    std::string text = Record();
    // The second drag starts from nowhere: the unit it moved stays where it was.
    const std::size_t first = text.find(" press ");
    // Without a first press, first + 1 wraps round to 0 and this search fails as well, so the one
    // assertion below covers both searches.
    const std::size_t second = text.find(" press ", first + 1);
    ASSERT_NE(second, std::string::npos);
    const std::size_t end = text.find('\n', second);
    // The replaced part runs from the space before "press" up to the line break. What stands
    // before it on the line and the break itself stay, so the file still parses and the difference
    // shows up during play.
    text.replace(second, end - second, " press 270 900");
    Write(Path("changed"), text);
    const RunResult replay = RunGame("--replay " + Path("changed"));
    EXPECT_EQ(replay.exitCode, 3) << replay.output;
    EXPECT_NE(replay.output.find("diverges from its recording at frame"), std::string::npos) << replay.output;
}

TEST_F(ReplayFlagsTest, AFileThatCannotBeReplayedIsRefusedWithExitTwo) {
    const std::string good = Record();
    fs::copy(BRASSWING_ASSETS_DIR, folder.path() / "assets", fs::copy_options::recursive);
    // The extra line break leaves the meaning of the JSON unchanged but alters the file's bytes,
    // and even that must count as other assets.
    std::ofstream(folder.path() / "assets" / "guns.json", std::ios::app) << "\n";
    // Changes the first match in a copy, so good stays whole for the next case. If the searched
    // text is absent, replace throws std::out_of_range and the test fails instead of running on an
    // unaltered recording.
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        std::string extraFlags;
        const char* says;
    };
    // The cut after a line searches back from the middle: with 1000 characters and a line break at
    // 480, the first 481 are kept, break included. The cut inside a line just takes the first
    // half. The last case puts a frame 1 event behind the recorded ones, before a new end line.
    const Case cases[] = {
        {"an empty file", "", "", "the file is empty"},
        {"another game version", with("game 0.1.0", "game 0.0.1"), "", "line 2: recorded by game version 0.0.1"},
        {"other assets", good, "--assets " + (folder.path() / "assets").string(), "line 3: recorded with other assets"},
        {"a file cut short after a line", good.substr(0, good.rfind('\n', good.size() / 2) + 1), "", "ends before"},
        {"a file cut inside a line", good.substr(0, good.size() / 2), "", "line "},
        {"an unknown event kind", with(" press ", " poke "), "", "unknown event kind 'poke'"},
        {"events out of frame order", good.substr(0, good.find("\nend")) + "\n1 press 1 1\nend\n", "", "out of order"},
    };
    for (const Case& c : cases) {
        Write(Path("bad"), c.text);
        const RunResult replay = RunGame("--replay " + Path("bad") + " " + c.extraFlags);
        EXPECT_EQ(replay.exitCode, 2) << c.what << ": " << replay.output;
        EXPECT_NE(replay.output.find(c.says), std::string::npos) << c.what << ": " << replay.output;
    }
    // Nothing was written under this name, so the file does not exist.
    const RunResult missing = RunGame("--replay " + Path("missing"));
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
}

TEST_F(ReplayFlagsTest, FlagsThatWouldChangeTheRecordedRunAreRefused) {
    for (const char* flag : {"--seed 3", "--level 2", "--sandbox", "--autoplay", "--scene start"}) {
        // No file named "any" is created. A missing replay also exits with 2, so it is the message
        // that proves the flags were the reason.
        const RunResult run = RunGame("--replay " + Path("any") + " " + flag);
        EXPECT_EQ(run.exitCode, 2) << flag << ": " << run.output;
        EXPECT_NE(run.output.find("cannot be combined"), std::string::npos) << flag << ": " << run.output;
    }
    // The folder in this path is not created beforehand, so the recording has nowhere to go.
    const RunResult unwritable =
        RunGame("--headless --sandbox --frames 5 --record " + (folder.path() / "no-folder" / "x.replay").string());
    EXPECT_EQ(unwritable.exitCode, 2) << unwritable.output;
    EXPECT_NE(unwritable.output.find("cannot write the replay"), std::string::npos) << unwritable.output;
}

}  // namespace
