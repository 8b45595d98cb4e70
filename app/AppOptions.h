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
    // Play without sound: no sound device is opened.
    bool mute = false;
    // Play with a fresh progress kept in memory: any level, and no save touched.
    bool sandbox = false;
    // A simple player plays the level through the scripted pointer and the buttons' operations.
    bool autoplay = false;
    // With autoplay: before the level it spends its spare coins on upgrades, as a careful
    // player does between the levels of a campaign.
    bool campaign = false;
    int windowWidth = 540;
    int windowHeight = 960;
    int frames = 0;  // 0: no limit (a headless level still stops at its end)
    std::uint64_t seed = 1;
    std::optional<int> level;  // as the player counts them, from 1; none: the saved current level
    std::string scene = "level";
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::string> screenshot;
    std::optional<std::string> inputScript;
    // Record the run to this replay file / play this replay file back and check it.
    std::optional<std::string> recordFile;
    std::optional<std::string> replayFile;
    engine::LogLevel logLevel = engine::LogLevel::Warning;

    // The frame a screenshot run captures.
    int screenshotFrame() const { return frames > 0 ? frames : 1; }
};

// The outcome of parsing: options to run with, or an exit code to leave with at once.
struct ParseResult {
    std::optional<AppOptions> options;
    int exitCode = 0;
};

// Parses argv. --help prints usage and exits 0; an unknown or malformed flag prints a
// clear message and exits 2. Numbers are plain decimal digits: an empty value, a sign or
// one too large for the flag is refused rather than read as 0 or wrapped around.
// The range of --level depends on the game's levels and is checked once they are loaded.
ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace app
