/*
 * Checks that a LogCapture records info, warning and error lines even while the console level is
 * Off, and that level names parse. The console level is changed for the first test and put back at
 * its end. The capture's scope matters, because Enabled is asked only after it has closed.
 */
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, CaptureReadsEveryLevelWhateverTheConsoleLevel) {
    const engine::LogLevel before = engine::Log::ConsoleLevel();
    engine::Log::SetConsoleLevel(engine::LogLevel::Off);
    {
        engine::LogCapture capture;
        engine::Log::Info("info {}", 1);
        engine::Log::Warning("warn {}", 2);
        engine::Log::Error("error {}", 3);
        // An ASSERT, because the next line indexes the list and must not run on an empty one.
        ASSERT_EQ(capture.Lines().size(), 3u);
        EXPECT_EQ(capture.Lines()[0].text, "info 1");
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "warn 2"));
        EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "warn 2")) << "levels are kept apart";
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    }
    EXPECT_FALSE(engine::Log::Enabled(engine::LogLevel::Error)) << "with no capture, the console level decides";
    engine::Log::SetConsoleLevel(before);
}

TEST(LogTest, ParsesLevelNames) {
    const struct {
        const char* text;
        bool ok;
        engine::LogLevel level;
    } cases[] = {{"info", true, engine::LogLevel::Info},
                 {"warning", true, engine::LogLevel::Warning},
                 {"error", true, engine::LogLevel::Error},
                 {"off", true, engine::LogLevel::Off},
                 {"loud", false, engine::LogLevel::Info}};
    for (const auto& c : cases) {
        engine::LogLevel parsed = engine::LogLevel::Info;
        EXPECT_EQ(engine::Log::ParseLevel(c.text, parsed), c.ok) << c.text;
        // A refused name has no level to compare, so the Info in the "loud" row is only a filler.
        if (c.ok) {
            EXPECT_EQ(parsed, c.level) << c.text;
        }
    }
}

}  // namespace
