// Asking for a window where there is no screen must fail at once with a clear message,
// not play unseen until killed.
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using RunResult = test::CommandResult;

// Runs the game with no display of any kind in its environment; a run that does not end
// by itself is stopped after 30 seconds (exit code 124).
RunResult RunWithoutDisplay(const std::string& arguments) {
    return test::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 " +
                            std::string(BRASSWING_EXECUTABLE) + " " + arguments);
}

TEST(NoDisplayTest, AWindowWithoutADisplayExitsOneSayingSo) {
    for (const char* flag : {"--windowed", "--fullscreen"}) {
        SCOPED_TRACE(flag);
        test::TempFolder temp;
        const RunResult result =
            RunWithoutDisplay(std::string(flag) + " --frames 5 --data-dir " + (temp / "data").string());
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
    }
}

TEST(NoDisplayTest, HeadlessAndScreenshotRunsNeedNoDisplay) {
    test::TempFolder temp;
    const std::string data = " --data-dir " + (temp / "data").string();
    EXPECT_EQ(RunWithoutDisplay("--headless --frames 5" + data).exitCode, 0);
    const RunResult screenshot = RunWithoutDisplay("--screenshot " + (temp / "frame.png").string() + data);
    EXPECT_EQ(screenshot.exitCode, 0) << screenshot.output;
}

}  // namespace
