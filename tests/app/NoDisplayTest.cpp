// Asking for a window where there is no screen must fail at once with a clear message,
// not play unseen until killed.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the game with no display of any kind in its environment; a run that does not end
// by itself is stopped after 30 seconds (exit code 124).
RunResult RunWithoutDisplay(const std::string& arguments) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 " +
                                std::string(BRASSWING_EXECUTABLE) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) result.output += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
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
