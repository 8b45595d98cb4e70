#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {
namespace {
constexpr int kUsageError = 2;
}

ParseResult ParseCommandLine(int argc, char** argv) {
    AppOptions options;
    std::string logLevel = "warning";

    CLI::App cli{"Brasswing - a merge-defence game. Plays in a window, or headless with --headless.", "brasswing"};
    cli.add_flag("--headless", options.headless, "Run without a window or sound, on a fixed frame clock");
    cli.add_option("--frames", options.frames, "Stop after N frames (headless default: 300)");
    cli.add_option("--seed", options.seed, "Seed of the random generator (default 1)");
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
        std::cerr << "brasswing: " << error.what() << "\nRun 'brasswing --help' for the list of flags.\n";
        return {std::nullopt, kUsageError};
    }
    if (options.frames < 0) {
        std::cerr << "brasswing: --frames must be 0 or more (got " << options.frames << ")\n";
        return {std::nullopt, kUsageError};
    }
    engine::Log::ParseLevel(logLevel, options.logLevel);
    return {options, 0};
}

}  // namespace app
