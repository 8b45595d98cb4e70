/*
 * Reads the balance runner's command line into BalanceOptions, or gives an exit code to leave
 * with. CLI11 collects the values as text, then ParseBalanceCommandLine checks them one after
 * another and Refuse ends at the first bad one. The asset folder has to be settled before the
 * level range, because the highest level comes from the catalog loaded from it. The output folder
 * is touched last, so a command line refused for another value does not create it.
 */
#include "app/balance/BalanceOptions.h"

#include "app/balance/LevelCatalog.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <thread>

namespace balance {

namespace {

constexpr int kUsageError = 2;
constexpr int kMaxSeeds = 1000;
constexpr int kMaxJobs = 64;

BalanceParse Refuse(const std::string& message) {
    std::cerr << "brasswing-balance: " << message << "\nRun 'brasswing-balance --help' for the list of flags.\n";
    return {std::nullopt, kUsageError};
}

// from_chars accepts a minus sign for an int, so "-5" is read as -5 and it is the range test that
// refuses it. value may already be overwritten when this returns false.
bool ParseWhole(const std::string& text, int min, int max, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= min && value <= max;
}

// "A-B" or a single level "A".
bool ParseRange(const std::string& text, int& first, int& last) {
    // Splits at the first dash: "3-" and "-3" leave an empty half and "1-2-3" leaves "2-3", which
    // ParseWhole refuses. The order of the two ends and the real level limit are left to the
    // caller.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!ParseWhole(text, 0, 1'000'000, first)) return false;
        last = first;
        return true;
    }
    return ParseWhole(text.substr(0, dash), 0, 1'000'000, first) &&
           ParseWhole(text.substr(dash + 1), 0, 1'000'000, last);
}

// Empty when the folder can be written to (made if missing); otherwise why not.
std::string CheckOutFolder(const std::filesystem::path& out) {
    std::error_code error;
    std::filesystem::create_directories(out, error);
    // An existing folder is no error, even one that cannot be written to, hence the probe file
    // below.
    if (error) return "cannot make --out folder '" + out.string() + "': " + error.message();
    const std::filesystem::path probe = out / ".balance-write-check";
    {
        // The inner block closes the file before it is removed.
        std::ofstream file(probe);
        if (!file || !(file << "ok")) return "cannot write in --out folder '" + out.string() + "'";
    }
    std::filesystem::remove(probe, error);
    return {};
}

}  // namespace

BalanceParse ParseBalanceCommandLine(int argc, char** argv, const std::filesystem::path& defaultGame,
                                     const std::filesystem::path& defaultAssets) {
    BalanceOptions options;
    options.game = defaultGame;
    options.assets = defaultAssets;
    // hardware_concurrency may return 0 when the count is unknown.
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string levels = "1-20";
    std::string seeds = "10";
    std::string jobs;
    std::string out;
    std::string game;
    std::string assets;

    CLI::App cli{
        "Plays every level headless with the autoplayer, alone from a fresh save and as a campaign that "
        "spends between levels, and writes balance.csv and balance.png",
        "brasswing-balance"};
    cli.add_option("--levels", levels, "Levels to play, A-B as players count them (default 1-20)");
    cli.add_option("--seeds", seeds, "Seeds per level and mode, 1 to 1000 (default 10)");
    cli.add_option("--out", out, "Folder for balance.csv and balance.png")->required();
    cli.add_option("--jobs", jobs, "Games run at once (default: the number of cores)");
    cli.add_option("--game", game, "The brasswing executable (default: the one built next to this runner)");
    cli.add_option("--assets", assets, "Asset folder the games load (default: the game's own)");
    cli.add_flag("--check", options.check, "Exit 1 when the results miss the balance goals");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        return Refuse(error.what());
    }
    if (!game.empty()) options.game = game;
    if (!assets.empty()) options.assets = assets;
    if (!ParseWhole(seeds, 1, kMaxSeeds, options.seeds))
        return Refuse("--seeds takes a whole number from 1 to " + std::to_string(kMaxSeeds) + " (got '" + seeds + "')");
    if (!jobs.empty() && !ParseWhole(jobs, 1, kMaxJobs, options.jobs))
        return Refuse("--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) + " (got '" + jobs + "')");

    std::string problem;
    const std::optional<LevelCatalog> catalog = LevelCatalog::Load(options.assets, problem);
    if (!catalog) return Refuse(problem);
    // The default 1-20 goes through this too, so a catalog with 12 levels refuses it unless
    // --levels is given. ParseRange stands first because the other tests read what it stores.
    if (!ParseRange(levels, options.firstLevel, options.lastLevel) || options.firstLevel < 1 ||
        options.lastLevel > catalog->LevelCount() || options.firstLevel > options.lastLevel)
        return Refuse("--levels takes A-B with 1 <= A <= B <= " + std::to_string(catalog->LevelCount()) + " (got '" +
                      levels + "')");
    // The error_code overload returns false for a missing path instead of throwing.
    if (std::error_code error; !std::filesystem::is_regular_file(options.game, error))
        return Refuse("the game executable '" + options.game.string() + "' is not there (--game)");
    options.out = out;
    if (std::string refused = CheckOutFolder(options.out); !refused.empty()) return Refuse(refused);
    return {options, 0};
}

}  // namespace balance
