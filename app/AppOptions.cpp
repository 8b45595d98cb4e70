/*
 * Turns argv into AppOptions, or into an exit code when the program should leave at once. CLI11
 * writes flags and file names straight into the options, while the numeric flags stay as text in
 * RawNumbers so that ReadNumbers can apply its own digit rules. Then come the checks that need
 * several flags together: CheckCombinations looks at the finished options, CheckReplayFlags mostly
 * at what was typed. These helpers return a message, empty for success, and the first non-empty
 * one ends parsing through UsageError.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <cstdio>
#include <iostream>
#include <limits>

namespace app {
namespace {

constexpr int kUsageError = 2;

ParseResult UsageError(const std::string& message) {
    std::cerr << "brasswing: " << message << "\nRun 'brasswing --help' for the list of flags.\n";
    return {std::nullopt, kUsageError};
}

// Plain decimal digits only, up to max: no sign, no spaces, nothing empty.
bool ParseDigits(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a digit without calling it an error, so
    // "12x" is only caught by stop falling short of end. A number beyond 64 bits comes back as an
    // error instead of wrapping, and a minus sign does not match an unsigned value.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value <= max;
}

// A level number may be written with a minus sign, so that "--level -3" is reported as
// a level out of range, like "--level 0".
bool ParseLevel(const std::string& text, int& level) {
    // Only one leading minus is taken off: "-3" gives -3, while "-" leaves an empty text and "--3"
    // leaves "-3", both refused by ParseDigits.
    const bool negative = !text.empty() && text.front() == '-';
    std::uint64_t magnitude = 0;
    // INT_MAX as the limit keeps the casts and the negation within int.
    if (!ParseDigits(negative ? text.substr(1) : text, INT_MAX, magnitude)) return false;
    level = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    return true;
}

// "WxH" with both sides from 64 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The first x splits the text, so "640x480x2" leaves "480x2" as the height, which ParseDigits
    // refuses, as it does the empty width in "x480".
    const std::size_t separator = text.find_first_of("xX");
    if (separator == std::string::npos) return false;
    std::uint64_t w = 0;
    std::uint64_t h = 0;
    if (!ParseDigits(text.substr(0, separator), 8192, w) || !ParseDigits(text.substr(separator + 1), 8192, h))
        return false;
    // Both sides are stored before the lower limit is tested: "32x100" writes 32 and 100 and still
    // returns false, so the caller must not use the sizes then.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return width >= 64 && height >= 64;
}

// The numeric flags as typed. An absent flag stays nullopt and leaves the default in AppOptions
// alone; an empty value is refused.
struct RawNumbers {
    std::optional<std::string> frames;
    std::optional<std::string> seed;
    std::optional<std::string> level;
    std::optional<std::string> size;
};

// Empty when every number is well formed; otherwise the message to stop with.
std::string ReadNumbers(const RawNumbers& raw, AppOptions& options) {
    std::uint64_t value = 0;
    if (raw.frames) {
        if (!ParseDigits(*raw.frames, INT_MAX, value))
            return "--frames takes a whole number of frames, 0 or more (got '" + *raw.frames + "')";
        options.frames = static_cast<int>(value);
        // Reads options.screenshot, so cli.parse must have run before. Without --frames the field
        // keeps 0 and screenshotFrame() turns that into 1; only a typed 0 is refused.
        if (options.frames == 0 && options.screenshot)
            return "--frames with --screenshot is the frame to capture, counted from 1 (got 0)";
    }
    if (raw.seed) {
        // The limit is the whole range of the type, so here the overflow error of from_chars does
        // the refusing: 18446744073709551616 is one too many.
        if (!ParseDigits(*raw.seed, std::numeric_limits<std::uint64_t>::max(), value))
            return "--seed takes a whole number from 0 to 18446744073709551615 (got '" + *raw.seed + "')";
        options.seed = value;
    }
    if (raw.level) {
        int level = 0;
        if (!ParseLevel(*raw.level, level))
            return "--level takes a level number, 1 for the first (got '" + *raw.level + "')";
        // May still be zero or negative; only the form has been checked.
        options.level = level;
    }
    if (raw.size && !ParseSize(*raw.size, options.windowWidth, options.windowHeight))
        return "--size takes WIDTHxHEIGHT, each from 64 to 8192 (got '" + *raw.size + "')";
    return {};
}

// Empty when the flags fit together; otherwise the message to stop with.
std::string CheckCombinations(const AppOptions& options) {
    if (options.headless && (options.windowed || options.fullscreen))
        return "--headless cannot be combined with --windowed or --fullscreen";
    if (options.screenshot && options.screenshot->empty()) return "--screenshot needs a file name";
    if (options.sandbox && options.dataDir)
        return "--sandbox keeps its progress in memory and cannot be combined with --data-dir";
    // From the loading screen the player picks the level in the menu and plays it.
    if (options.scene == "start" && (options.level || options.autoplay))
        return "--scene start opens the menu; it cannot be combined with --level or --autoplay";
    if (options.campaign && !options.autoplay) return "--campaign is how the autoplayer spends; it needs --autoplay";
    if (options.recordFile && options.recordFile->empty()) return "--record needs a file name";
    if (options.replayFile && options.replayFile->empty()) return "--replay needs a file name";
    if (options.replayFile && options.recordFile) return "--replay cannot be combined with --record";
    return {};
}

// A replay brings its own seed, level, save and input: flags that would change them are refused.
std::string CheckReplayFlags(const CLI::App& cli, const AppOptions& options) {
    if (!options.replayFile) return {};
    // Counts what was typed rather than comparing values, since "--seed 1" equals the default and
    // would otherwise pass unnoticed. CLI11 throws for a name it does not know, so each entry must
    // match an option registered in ParseCommandLine. --campaign needs no entry: CheckCombinations
    // lets it through only with --autoplay, which is refused here.
    for (const char* flag : {"--seed", "--level", "--sandbox", "--autoplay", "--input", "--scene", "--data-dir"}) {
        if (cli.count(flag) > 0)
            return std::string("--replay plays the recorded run and cannot be combined with ") + flag;
    }
    return {};
}

}  // namespace

ParseResult ParseCommandLine(int argc, char** argv) {
    // cli keeps references to options, raw and logLevel and writes to them during parse, so they
    // must outlive that call.
    AppOptions options;
    std::string logLevel = "warning";
    RawNumbers raw;

    CLI::App cli{"Brasswing - a merge-defence game. Plays in a window when there is a display, headless otherwise.",
                 "brasswing"};
    cli.add_flag("--headless", options.headless, "Run without a window or sound, on a fixed frame clock");
    cli.add_flag("--windowed", options.windowed, "Play in a window (the default when there is a display)");
    cli.add_flag("--fullscreen", options.fullscreen, "Play full screen");
    cli.add_flag("--mute", options.mute, "Play without sound; no sound device is opened");
    cli.add_option("--size", raw.size, "Window size WxH in pixels (default 540x960)");
    cli.add_option("--frames", raw.frames,
                   "Stop after N frames; 0 (the default) is no limit, and a headless run still stops at the end "
                   "of the level. With --screenshot: the frame to capture, from 1 (default 1)");
    cli.add_option("--screenshot", options.screenshot, "Render frame N (--frames, default 1) offscreen to this PNG");
    cli.add_option("--input", options.inputScript, "Take pointer and keys from this script file");
    cli.add_option("--seed", raw.seed,
                   "Seed of the random generator, a whole number from 0 to 18446744073709551615 (default 1)");
    cli.add_option("--level", raw.level,
                   "Play this unlocked level (1 is the first; default: the saved current level); it becomes the "
                   "saved current level");
    cli.add_flag("--sandbox", options.sandbox,
                 "Play with fresh progress kept in memory: any --level, and no save is read or written");
    cli.add_flag("--autoplay", options.autoplay,
                 "A simple player plays the level: buys, merges, keeps the strongest units firing, repairs the "
                 "shield (headless or in the window)");
    cli.add_flag("--campaign", options.campaign,
                 "With --autoplay: before the level the simple player spends the coins it can spare on upgrades "
                 "(shield, guns, passive skills), as a careful player does between levels");
    // A value outside the set makes cli.parse throw a ParseError, so it ends as a usage error like
    // an unknown flag.
    cli.add_option("--scene", options.scene,
                   "What to show: level (default), start (the game from its loading screen: menu, the saved "
                   "level, back to the menu) or demo (every kind of picture)")
        ->check(CLI::IsMember({"level", "start", "demo"}));
    cli.add_option("--record", options.recordFile,
                   "Record the run to this replay file: the seed, the level, the save it started from, every "
                   "input event and the game's state every 30 frames");
    cli.add_option("--replay", options.replayFile,
                   "Play a recorded run back (headless, in the window or to a screenshot) and check its state; "
                   "exits 3 at the first frame that differs, 2 for a file that cannot be replayed");
    cli.add_option("--data-dir", options.dataDir, "Folder for the save store (default $XDG_DATA_HOME/brasswing)");
    cli.add_option("--assets", options.assetsDir, "Asset folder to load instead of the game's own");
    cli.add_option("--log-level", logLevel, "Console log level: info, warning, error, off")
        ->check(CLI::IsMember({"info", "warning", "warn", "error", "off"}));

    try {
        // CallForHelp derives from ParseError, so its handler has to come first, or --help would
        // end as a usage error with exit code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    // ReadNumbers goes first because it fills options.level, which CheckCombinations tests against
    // --scene start.
    if (std::string problem = ReadNumbers(raw, options); !problem.empty()) return UsageError(problem);
    if (std::string problem = CheckCombinations(options); !problem.empty()) return UsageError(problem);
    if (std::string problem = CheckReplayFlags(cli, options); !problem.empty()) return UsageError(problem);
    engine::Log::ParseLevel(logLevel, options.logLevel);
    return {options, 0};
}

}  // namespace app
