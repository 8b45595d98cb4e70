// The replay file: what is written reads back the same, and a file that cannot be played
// is refused with the line it failed on.
#include "replay/ReplayFile.h"

#include "replay/ReplayError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Corvane::Brasswing {
namespace {

using Kind = engine::InputEvent::Kind;
using engine::KeyCode;

// Fills the fields with values that are hard to write as text. The campaign flag is left at its
// default, because setting it adds a line to the header. The bad-file cases quote this sample's
// text and count its lines, so a changed value or an added event here means updating them too.
ReplayFile Sample() {
    ReplayFile file;
    file.gameVersion = "0.1.0";
    file.assetsFingerprint = "00ff00ff00ff00ff";
    // The largest 64-bit value, 2^64 - 1. A reader going through a signed or floating-point number
    // would lose it, and one more overflows, which a bad-file case uses.
    file.seed = 18446744073709551615ULL;
    file.scene = "level";
    file.level = 3;
    file.sandbox = true;
    file.autoplay = true;
    file.firstTime = false;
    // In this raw string the backslashes are real characters: the document holds a backslash
    // followed by n, not a line break. Writing it as a quoted text must therefore escape
    // backslashes as well as quotes.
    file.saveDocument = R"({"coin":12,"note":"a \"quoted\"\nline"})";
    file.clockStartMs = 1766620800123;
    file.utcOffsetSeconds = -18000;
    file.frames = 60;
    // These floats need more than six digits: printed with six, 65.00001 would come back as 65 and
    // 959.99994 as 960. Two events share frame 4, so their order within a frame must survive as
    // well. The typed text holds quotes, a line break and a # that must not end or split its line.
    file.events = {{4, {Kind::PointerDown, {65.00001f, 260.0f}, KeyCode::None, {}}},
                   {4, {Kind::PointerMove, {-0.1f, 1e-7f}, KeyCode::None, {}}},
                   {5, {Kind::PointerUp, {540.0f, 959.99994f}, KeyCode::None, {}}},
                   {30, {Kind::KeyDown, {}, KeyCode::F, {}}},
                   {31, {Kind::KeyUp, {}, KeyCode::F, {}}},
                   {40, {Kind::Text, {}, KeyCode::None, "say \"hi\"\n# not a comment"}},
                   {60, {Kind::ReleaseAll, {}, KeyCode::None, {}}}};
    // The first hash starts with a zero digit, which has to stay in the text for the hash to keep
    // its 16 digits.
    file.checkpoints = {{30, 0x0123456789abcdefULL}, {60, 0xfedcba9876543210ULL}};
    return file;
}

// Compares field by field so that a failure shows which one was lost. A field added to ReplayFile
// needs a line here, or the round-trip tests will not notice it missing.
void ExpectSame(const ReplayFile& read, const ReplayFile& written) {
    EXPECT_EQ(read.gameVersion, written.gameVersion);
    EXPECT_EQ(read.assetsFingerprint, written.assetsFingerprint);
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.scene, written.scene);
    EXPECT_EQ(read.level, written.level);
    EXPECT_EQ(read.sandbox, written.sandbox);
    EXPECT_EQ(read.autoplay, written.autoplay);
    EXPECT_EQ(read.campaign, written.campaign);
    EXPECT_EQ(read.firstTime, written.firstTime);
    EXPECT_EQ(read.saveDocument, written.saveDocument);
    EXPECT_EQ(read.clockStartMs, written.clockStartMs);
    EXPECT_EQ(read.utcOffsetSeconds, written.utcOffsetSeconds);
    EXPECT_EQ(read.frames, written.frames);
    EXPECT_EQ(read.events, written.events) << "points come back to the bit, texts whole";
    EXPECT_EQ(read.checkpoints, written.checkpoints);
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const ReplayFile written = Sample();
    ExpectSame(ReplayFile::Parse(written.Write()), written);
    std::string windows = written.Write();
    // Turns each line end into \r\n. After the insert the \n sits at at + 1, so the search goes on
    // from at + 2; starting any earlier would find the same \n again and loop forever.
    for (std::size_t at = windows.find('\n'); at != std::string::npos; at = windows.find('\n', at + 2))
        windows.insert(at, "\r");
    ExpectSame(ReplayFile::Parse(windows), written);
}

TEST(ReplayFile, ACampaignRunSaysSoAndOtherRunsReadAsBefore) {
    ReplayFile campaign = Sample();
    campaign.campaign = true;
    const std::string text = campaign.Write();
    // The campaign line stands between autoplay and first-time, and is written when the flag is
    // set. Leaving it out otherwise keeps the text and line numbers of other recordings unchanged,
    // and a missing line reads as false.
    EXPECT_NE(text.find("\nautoplay 1\ncampaign 1\nfirst-time"), std::string::npos) << text;
    ExpectSame(ReplayFile::Parse(text), campaign);
    EXPECT_EQ(Sample().Write().find("campaign"), std::string::npos);
    EXPECT_FALSE(ReplayFile::Parse(Sample().Write()).campaign);
}

TEST(ReplayFile, SavesWholeAndLoadsBack) {
    test::TempFolder folder;
    const std::filesystem::path path = folder.path() / "run.replay";
    Sample().Save(path);
    // No file with the .partial ending may be left beside the finished replay after a successful
    // save.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "run.replay.partial"));
    ExpectSame(ReplayFile::Load(path), Sample());
    EXPECT_THROW(Sample().Save(folder.path() / "no such folder" / "run.replay"), std::runtime_error);
}

TEST(ReplayFile, AFileThatCannotBeReadIsRefused) {
    test::TempFolder folder;
    EXPECT_THROW(ReplayFile::Load(folder.path() / "missing.replay"), ReplayError);
    EXPECT_THROW(ReplayFile::Load(folder.path()), ReplayError) << "a folder is no replay";
}

// Each case changes the sample's text; the reader must refuse it on the given line.
TEST(ReplayFile, BadFilesAreRefusedWithTheLineTheyFailOn) {
    const std::string good = Sample().Write();
    // Edits a copy of the good text at the first match. If the sample no longer contains the
    // wanted text, the expectation names it, and replace then throws std::out_of_range because the
    // position is npos.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        // Counted from 1; 0 stands for an empty file, which has no line to blame.
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"an empty file", "", 0, "empty"},
        {"another kind of file", "P1\n", 1, "not a Brasswing replay"},
        {"another replay format", replaced("brasswing-replay 1", "brasswing-replay 2"), 1, "format 2"},
        {"a header line missing", replaced("seed 18446744073709551615\n", ""), 4, "'seed'"},
        {"a seed too large", replaced("seed 18446744073709551615", "seed 18446744073709551616"), 4, "seed"},
        {"more frames than a day of play", replaced("frames 60", "frames 2592001"), 12, "'frames'"},
        {"a negative level", replaced("level 3", "level -3"), 6, "level"},
        {"a flag that is not 0 or 1", replaced("autoplay 1", "autoplay yes"), 8, "autoplay"},
        {"a save that is not a quoted text", replaced("save \"", "save {"), 10, "save document"},
        {"a clock without its offset", replaced("clock 1766620800123 -18000", "clock 1766620800123"), 11, "'clock'"},
        {"a clock offset beyond a day", replaced("clock 1766620800123 -18000", "clock 1766620800123 90000"), 11,
         "'clock'"},
        {"a bad assets fingerprint", replaced("assets 00ff00ff00ff00ff", "assets 00FF"), 3, "fingerprint"},
        {"events out of frame order", replaced("5 release", "3 release"), 15, "out of order"},
        {"an unknown event kind", replaced("30 keydown F", "30 wiggle F"), 16, "unknown event kind 'wiggle'"},
        {"an unknown key", replaced("30 keydown F", "30 keydown Meta"), 16, "unknown key"},
        {"a garbled point", replaced("5 release 540", "5 release 5x0"), 15, "two finite numbers"},
        {"a point that is not finite", replaced("5 release 540", "5 release inf"), 15, "finite"},
        {"a frame that is no number", replaced("31 keyup", "3l keyup"), 18, "frame"},
        {"frame 0", replaced("4 press", "0 press"), 13, "frame"},
        {"an event after the last frame", replaced("60 focuslost", "61 focuslost"), 20, "after the last frame"},
        {"a garbled hash", replaced("30 hash 0123456789abcdef", "30 hash 0123456789abcdeg"), 17, "hash"},
        {"a text that is not quoted", replaced("40 text \"", "40 text "), 19, "typed text"},
        {"a file cut short", good.substr(0, good.find("31 keyup")), 18, "ends before"},
        {"a file cut inside a line", good.substr(0, good.find("31 keyup") + 5), 18, "unknown event kind 'ke'"},
        {"something after the end", good + "61 press 1 1\n", 23, "follow the 'end'"},
    };
    for (const Case& c : cases) {
        try {
            ReplayFile::Parse(c.text);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ReplayError& error) {
            // Both the line and part of the message are checked, so a file refused for the wrong
            // reason still fails its case.
            EXPECT_EQ(error.line(), c.line) << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(ReplayFile, OnlyThisGameVersionWithTheseAssetsMayPlayIt) {
    const ReplayFile file = Sample();
    EXPECT_NO_THROW(file.CheckMadeBy("0.1.0", "00ff00ff00ff00ff"));
    try {
        file.CheckMadeBy("0.2.0", "00ff00ff00ff00ff");
        ADD_FAILURE() << "another game version was accepted";
    } catch (const ReplayError& error) {
        // A mismatch is reported on the header line that holds the differing value, just like a
        // parse error, and the message names the version that made the recording.
        EXPECT_EQ(error.line(), ReplayFile::kGameLine);
        EXPECT_NE(std::string(error.what()).find("version 0.1.0"), std::string::npos) << error.what();
    }
    // The version matches this time, so the refusal can come from the fingerprint alone.
    try {
        file.CheckMadeBy("0.1.0", "1111111111111111");
        ADD_FAILURE() << "other assets were accepted";
    } catch (const ReplayError& error) {
        EXPECT_EQ(error.line(), ReplayFile::kAssetsLine);
        EXPECT_NE(std::string(error.what()).find("other assets"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
