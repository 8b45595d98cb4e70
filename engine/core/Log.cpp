/*
 * Filters log lines by level, then sends them to the console and to every live LogCapture.
 * g_threshold decides whether the logging templates format a line at all, while g_consoleLevel
 * decides whether Write prints it. The threshold is derived from the console level and the list of
 * captures, so a change to either must be followed by RecomputeThreshold.
 */
#include "engine/core/Log.h"

#include "engine/core/LogCapture.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

LogLevel g_consoleLevel = LogLevel::Warning;
LogLevel g_threshold = LogLevel::Warning;
std::vector<LogCapture*> g_captures;

// Built on first use and set to pass every level, since Write does the filtering. The pattern puts
// the level first, as in [warning] text.
spdlog::logger& ConsoleLogger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
        auto created = std::make_shared<spdlog::logger>("brasswing", sink);
        created->set_pattern("[%l] %v");
        created->set_level(spdlog::level::trace);
        return created;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    return spdlog::level::off;
}

}  // namespace

bool Log::Enabled(LogLevel level) { return level != LogLevel::Off && level >= g_threshold; }

void Log::Write(LogLevel level, std::string_view text) {
    // The text goes in as an argument of "{}", so braces inside it are not read as format fields.
    if (level >= g_consoleLevel && level != LogLevel::Off) ConsoleLogger().log(ToSpdlog(level), "{}", text);
    for (LogCapture* capture : g_captures) capture->m_lines.push_back({level, std::string(text)});
}

void Log::SetConsoleLevel(LogLevel level) {
    g_consoleLevel = level;
    RecomputeThreshold();
}

LogLevel Log::ConsoleLevel() { return g_consoleLevel; }

// Matches lower-case words exactly, and leaves out untouched when it returns false.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    if (text == "info")
        out = LogLevel::Info;
    else if (text == "warning" || text == "warn")
        out = LogLevel::Warning;
    else if (text == "error")
        out = LogLevel::Error;
    else if (text == "off")
        out = LogLevel::Off;
    else
        return false;
    return true;
}

// With the console at Error, Info lines are skipped unformatted; once a capture exists the
// threshold drops to Info, so they are formatted and recorded but still not printed.
void Log::RecomputeThreshold() { g_threshold = g_captures.empty() ? g_consoleLevel : LogLevel::Info; }

LogCapture::LogCapture() {
    g_captures.push_back(this);
    Log::RecomputeThreshold();
}

LogCapture::~LogCapture() {
    // Removed by value rather than popped, so captures may end in any order.
    g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
    Log::RecomputeThreshold();
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& line) { return line.level == level; }));
}

}  // namespace engine
