/*
 * Plays the games the command line asks for, writes their results and compares them with the
 * balance goals. The runner fills the rows, and one report built from them gives the CSV, the
 * plot, the Markdown table and the missed goals. A failed run, CSV or plot ends the program before
 * any goal is checked.
 */
#include "app/balance/BalanceOptions.h"
#include "app/balance/BalanceReport.h"
#include "app/balance/BalanceRunner.h"
#include "app/balance/LevelCatalog.h"

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

constexpr int kFailure = 1;

// The game built next to this runner.
std::filesystem::path DefaultGame() {
    std::error_code error;
    // The link leads to the running executable, so the game is found whatever the working
    // directory; if it can't be read, the bare name is left.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("brasswing") : self.parent_path() / "brasswing";
}

}  // namespace

int main(int argc, char** argv) {
    const balance::BalanceParse parsed =
        balance::ParseBalanceCommandLine(argc, argv, DefaultGame(), BRASSWING_DEFAULT_ASSETS);
    if (!parsed.options) return parsed.exitCode;
    const balance::BalanceOptions& options = *parsed.options;

    const auto started = std::chrono::steady_clock::now();
    std::vector<balance::Row> rows;
    std::string error;
    if (!balance::BalanceRunner(options).Run(rows, error)) {
        std::fprintf(stderr, "\nbrasswing-balance: %s\n", error.c_str());
        return kFailure;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const balance::BalanceReport report(rows, options.firstLevel, options.lastLevel, options.seeds);
    // A failed CSV skips the plot, so error holds the message of the step that failed.
    if (!report.WriteCsv(options.out / "balance.csv", error) || !report.WritePlot(options.out, error)) {
        std::fprintf(stderr, "brasswing-balance: %s\n", error.c_str());
        return kFailure;
    }
    std::ofstream(options.out / "balance.md") << report.MarkdownTable();
    std::cout << report.MarkdownTable();
    // Elapsed time is shared out over the rows: 40 games in 20 s show 0.50 s each, however many
    // ran at once.
    std::printf("brasswing-balance: %zu games in %.1f s (%.2f s of wall time per game with %d at once); wrote %s\n",
                rows.size(), seconds, rows.empty() ? 0.0 : seconds / static_cast<double>(rows.size()), options.jobs,
                (options.out / "balance.csv").c_str());

    std::string problem;
    const std::optional<balance::LevelCatalog> levels = balance::LevelCatalog::Load(options.assets, problem);
    // A catalog that can't be loaded counts as one missed goal, with the problem as its text.
    const std::vector<std::string> missed = levels ? report.MissedGoals(*levels) : std::vector<std::string>{problem};
    for (const std::string& line : missed) std::printf("goal missed: %s\n", line.c_str());
    if (missed.empty()) std::printf("brasswing-balance: every balance goal is met\n");
    // Missed goals are printed either way but change the exit code only when check is set.
    return options.check && !missed.empty() ? kFailure : 0;
}
