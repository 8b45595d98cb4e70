#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    bool windowed = false;
    bool fullscreen = false;
    int windowWidth = 540;
    int windowHeight = 960;
    int frames = 0;  // 0: the mode's default
    std::uint64_t seed = 1;
    int level = 0;  // 0: the saved current level
    std::string scene = "level";
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::string> screenshot;
    std::optional<std::string> inputScript;
    engine::LogLevel logLevel = engine::LogLevel::Warning;
};

// The outcome of parsing: options to run with, or an exit code to leave with at once.
struct ParseResult {
    std::optional<AppOptions> options;
    int exitCode = 0;
};

// Parses argv. --help prints usage and exits 0; an unknown or malformed flag prints a
// clear message and exits 2.
ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace app
