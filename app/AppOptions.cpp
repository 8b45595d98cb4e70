#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace app {
namespace {

constexpr int kUsageError = 2;

ParseResult UsageError(const std::string& message) {
    std::cerr << "brasswing: " << message << "\nRun 'brasswing --help' for the list of flags.\n";
    return {std::nullopt, kUsageError};
}

// "WxH" with both sides from 64 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    char separator = 0;
    char trailing = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &trailing) != 3) return false;
    return (separator == 'x' || separator == 'X') && width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

}  // namespace

ParseResult ParseCommandLine(int argc, char** argv) {
    AppOptions options;
    std::string logLevel = "warning";
    std::optional<std::string> size;

    CLI::App cli{"Brasswing - a merge-defence game. Plays in a window when there is a display, headless otherwise.",
                 "brasswing"};
    cli.add_flag("--headless", options.headless, "Run without a window or sound, on a fixed frame clock");
    cli.add_flag("--windowed", options.windowed, "Play in a window (the default when there is a display)");
    cli.add_flag("--fullscreen", options.fullscreen, "Play full screen");
    cli.add_option("--size", size, "Window size WxH in pixels (default 540x960)");
    cli.add_option("--frames", options.frames, "Stop after N frames (headless: at the end of the level by default)");
    cli.add_option("--screenshot", options.screenshot, "Render frame N (--frames, default 1) offscreen to this PNG");
    cli.add_option("--input", options.inputScript, "Take pointer and keys from this script file");
    cli.add_option("--seed", options.seed, "Seed of the random generator (default 1)");
    cli.add_option("--level", options.level, "Play this level (1 is the first; default: the saved current level)");
    cli.add_option("--scene", options.scene, "What to show: level (default) or demo (every kind of picture)")
        ->check(CLI::IsMember({"level", "demo"}));
    cli.add_option("--data-dir", options.dataDir, "Folder for the save store (default $XDG_DATA_HOME/brasswing)");
    cli.add_option("--assets", options.assetsDir, "Asset folder to load instead of the game's own");
    cli.add_option("--log-level", logLevel, "Console log level: info, warning, error, off")
        ->check(CLI::IsMember({"info", "warning", "warn", "error", "off"}));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    if (options.frames < 0) return UsageError("--frames must be 0 or more (got " + std::to_string(options.frames) + ")");
    if (options.level < 0) return UsageError("--level must be 1 or more (got " + std::to_string(options.level) + ")");
    if (size && !ParseSize(*size, options.windowWidth, options.windowHeight)) {
        return UsageError("--size takes WIDTHxHEIGHT, each from 64 to 8192 (got '" + *size + "')");
    }
    if (options.headless && (options.windowed || options.fullscreen)) {
        return UsageError("--headless cannot be combined with --windowed or --fullscreen");
    }
    engine::Log::ParseLevel(logLevel, options.logLevel);
    return {options, 0};
}

}  // namespace app
