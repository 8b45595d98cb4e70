#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

// The developer log. Lines go to the console through spdlog; tests attach a LogCapture to
// read them. Formatting is skipped entirely when no sink wants the level, so hot paths
// (event posts log every call) stay cheap when the console is set to warnings.
class Log {
public:
    static bool Enabled(LogLevel level);

    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lowest level the console prints; the default is Warning.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // Parses "info", "warning", "error", "off"; returns false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& out);

private:
    friend class LogCapture;
    static void RecomputeThreshold();
};

}  // namespace engine
