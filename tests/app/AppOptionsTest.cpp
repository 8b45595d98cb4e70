/*
 * Checks how a command line becomes options or an exit code. The tests pass their flags through
 * Parse, which adds the program name and calls app::ParseCommandLine. An accepted line yields a
 * result whose options are set, and the tests assert that before reading any field. A refused
 * line, or a request for help, yields no options and is judged by its exit code.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Takes the strings by value because argv needs writable characters that outlive the call. The
// program name goes in before any pointer is collected: inserting moves the strings, which would
// leave earlier pointers dangling.
app::ParseResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "brasswing");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// The numbers and the log level differ from the defaults tested below (seed 42 against 1, info
// against warning), so a flag that was accepted but ignored would fail here.
TEST(AppOptionsTest, ReadsEveryFlag) {
    const app::ParseResult result =
        Parse({"--headless", "--frames", "120", "--seed", "42", "--data-dir", "/tmp/x", "--log-level", "info",
               "--level", "3", "--assets", "/tmp/a", "--input", "script.txt", "--scene", "demo"});
    ASSERT_TRUE(result.options);
    EXPECT_TRUE(result.options->headless);
    EXPECT_EQ(result.options->frames, 120);
    EXPECT_EQ(result.options->seed, 42u);
    EXPECT_EQ(result.options->dataDir, "/tmp/x");
    EXPECT_EQ(result.options->logLevel, engine::LogLevel::Info);
    EXPECT_EQ(result.options->level, 3);
    EXPECT_EQ(result.options->assetsDir, "/tmp/a");
    EXPECT_EQ(result.options->inputScript, "script.txt");
    EXPECT_EQ(result.options->scene, "demo");
}

// The two sides of the size differ, so swapping width and height would be noticed.
TEST(AppOptionsTest, WindowFlags) {
    const app::ParseResult result = Parse({"--fullscreen", "--mute", "--size", "720x1280", "--screenshot", "out.png"});
    ASSERT_TRUE(result.options);
    EXPECT_TRUE(result.options->fullscreen);
    EXPECT_TRUE(result.options->mute);
    EXPECT_EQ(result.options->windowWidth, 720);
    EXPECT_EQ(result.options->windowHeight, 1280);
    EXPECT_EQ(result.options->screenshot, "out.png");
}

TEST(AppOptionsTest, DefaultsWithNoFlags) {
    const app::ParseResult result = Parse({});
    ASSERT_TRUE(result.options);
    EXPECT_FALSE(result.options->headless);
    EXPECT_FALSE(result.options->mute) << "a window plays its sound";
    EXPECT_EQ(result.options->frames, 0);
    EXPECT_FALSE(result.options->dataDir);
    EXPECT_FALSE(result.options->level);
    EXPECT_FALSE(result.options->sandbox);
    EXPECT_EQ(result.options->seed, 1u);
    EXPECT_EQ(result.options->logLevel, engine::LogLevel::Warning);
}

// Each row gives one flag and expects the defaults for the others, which is why the seed is 1
// wherever --seed is absent. The largest values are the last that fit: 2^64 - 1 for the seed and
// 2^31 - 1 for the frames.
TEST(AppOptionsTest, NumbersAtTheEdgesOfTheirRange) {
    const struct {
        std::vector<std::string> args;
        std::uint64_t seed;
        int frames;
        int level;
    } cases[] = {
        {{"--seed", "0"}, 0, 0, 0},
        {{"--seed", "18446744073709551615"}, 18446744073709551615ULL, 0, 0},
        {{"--frames", "0"}, 1, 0, 0},
        {{"--frames", "2147483647"}, 1, 2147483647, 0},
        // Out of the game's range, but a number: the range is checked against the levels.
        {{"--level", "-3"}, 1, 0, -3},
        {{"--level", "0"}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const app::ParseResult result = Parse(c.args);
        ASSERT_TRUE(result.options) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(result.options->seed, c.seed) << c.args[1];
        EXPECT_EQ(result.options->frames, c.frames) << c.args[1];
        // The level is optional, so value_or(0) lets the rows without --level expect 0.
        EXPECT_EQ(result.options->level.value_or(0), c.level) << c.args[1];
    }
}

// Without --frames the screenshot is taken at frame 1; with --frames 40 it is taken at frame 40.
TEST(AppOptionsTest, SandboxAndAScreenshotFrame) {
    const app::ParseResult sandbox = Parse({"--sandbox", "--level", "7"});
    ASSERT_TRUE(sandbox.options);
    EXPECT_TRUE(sandbox.options->sandbox);
    EXPECT_EQ(sandbox.options->level, 7);
    const app::ParseResult shot = Parse({"--screenshot", "a.png"});
    ASSERT_TRUE(shot.options);
    EXPECT_EQ(shot.options->screenshotFrame(), 1);
    const app::ParseResult later = Parse({"--screenshot", "a.png", "--frames", "40"});
    ASSERT_TRUE(later.options);
    EXPECT_EQ(later.options->screenshotFrame(), 40);
}

// Covers unknown flags, missing or malformed values, numbers just past a limit and flags that
// exclude each other. 18446744073709551616 is one more than the largest seed accepted above, and
// --frames 0 is refused only in company with --screenshot. Help yields no options either, but
// exits with 0 because it is not an error.
TEST(AppOptionsTest, BadFlagsExitWithTwoAndHelpWithZero) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"--bogus"}, 2},
        {{"--frames", "abc"}, 2},
        {{"--frames", "-5"}, 2},
        {{"--log-level", "loud"}, 2},
        {{"--seed"}, 2},
        {{"--size", "big"}, 2},
        {{"--size", "10x10"}, 2},
        {{"--size", "540x960x2"}, 2},
        {{"--level", "1.5"}, 2},
        {{"--level", ""}, 2},
        {{"--frames", ""}, 2},
        {{"--frames", "+5"}, 2},
        {{"--frames", " 5"}, 2},
        {{"--seed", ""}, 2},
        {{"--seed", "-1"}, 2},
        {{"--seed", "18446744073709551616"}, 2},
        {{"--size", "x960"}, 2},
        {{"--size", "540x8193"}, 2},
        {{"--screenshot", ""}, 2},
        {{"--screenshot", "a.png", "--frames", "0"}, 2},
        {{"--sandbox", "--data-dir", "/tmp/x"}, 2},
        {{"--scene", "menu"}, 2},
        {{"--scene", "start", "--level", "2"}, 2},
        {{"--scene", "start", "--autoplay"}, 2},
        {{"--headless", "--windowed"}, 2},
        {{"--campaign"}, 2},
        {{"--help"}, 0},
    };
    for (const auto& c : cases) {
        const app::ParseResult result = Parse(c.args);
        EXPECT_FALSE(result.options) << c.args.front();
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.front();
    }
}

}  // namespace
