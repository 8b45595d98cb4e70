#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

app::ParseResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "brasswing");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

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

TEST(AppOptionsTest, WindowFlags) {
    const app::ParseResult result = Parse({"--fullscreen", "--size", "720x1280", "--screenshot", "out.png"});
    ASSERT_TRUE(result.options);
    EXPECT_TRUE(result.options->fullscreen);
    EXPECT_EQ(result.options->windowWidth, 720);
    EXPECT_EQ(result.options->windowHeight, 1280);
    EXPECT_EQ(result.options->screenshot, "out.png");
}

TEST(AppOptionsTest, DefaultsWithNoFlags) {
    const app::ParseResult result = Parse({});
    ASSERT_TRUE(result.options);
    EXPECT_FALSE(result.options->headless);
    EXPECT_EQ(result.options->frames, 0);
    EXPECT_FALSE(result.options->dataDir);
    EXPECT_EQ(result.options->logLevel, engine::LogLevel::Warning);
}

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
        {{"--level", "-1"}, 2},
        {{"--scene", "menu"}, 2},
        {{"--headless", "--windowed"}, 2},
        {{"--help"}, 0},
    };
    for (const auto& c : cases) {
        const app::ParseResult result = Parse(c.args);
        EXPECT_FALSE(result.options) << c.args.front();
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.front();
    }
}

}  // namespace
