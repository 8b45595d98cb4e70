/*
 * Turns the rows of finished games into one summary per level and presents the outcome as CSV, a
 * gnuplot picture, a Markdown table and a list of missed goals. The constructor calculates once
 * through Summarise; the const methods only read what it stored. The CSV lists the raw rows,
 * retries included, while the plot, table and goals use the summaries, which count first attempts
 * only.
 */
#include "app/balance/BalanceReport.h"

#include "app/balance/ChildProcess.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace balance {

namespace {

// Takes a copy because it sorts. The values 30, 10, 40, 20 sort to 10, 20, 30, 40 and give (20 +
// 30) / 2 = 25; an empty list gives 0, so a level without wins shows a clear time of 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

LevelSummary Summarise(const std::vector<Row>& rows, int level, int seeds) {
    LevelSummary summary;
    summary.level = level;
    summary.seeds = seeds;
    int isolatedWins = 0;
    int campaignWins = 0;
    std::vector<double> campaignSeconds, campaignLoss, campaignLeft, isolatedSeconds, isolatedLeft;
    for (const Row& row : rows) {
        // A campaign's later tries at a level are left out, so retrying cannot improve its win
        // rate.
        if (row.level != level || row.attempt != 1) continue;
        const double left = row.result.shieldPercent / 100.0;
        if (row.mode == Mode::Isolated) {
            isolatedWins += row.result.won ? 1 : 0;
            isolatedLeft.push_back(left);
            if (row.result.won) isolatedSeconds.push_back(row.result.seconds);
        } else {
            // Shield left covers lost games too; time and shield loss below cover wins only.
            campaignLeft.push_back(left);
            if (!row.result.won) continue;
            ++campaignWins;
            campaignSeconds.push_back(row.result.seconds);
            campaignLoss.push_back(1.0 - left);
        }
    }
    // Divides by the number of seeds, not of rows: a campaign that gave up earlier has no row for
    // this level. With 10 seeds, 7 wins, 1 loss and 2 such campaigns the rate is 0.7, not 7 / 8.
    // seeds must not be 0.
    summary.isolatedWinRate = static_cast<double>(isolatedWins) / seeds;
    summary.campaignWinRate = static_cast<double>(campaignWins) / seeds;
    summary.campaignSeconds = Median(campaignSeconds);
    summary.campaignShieldLoss = Median(campaignLoss);
    summary.campaignShieldLeft = Median(campaignLeft);
    summary.isolatedSeconds = Median(isolatedSeconds);
    summary.isolatedShieldLeft = Median(isolatedLeft);
    return summary;
}

// Runs a program with arguments and no shell; its exit code, or -1 when it cannot start.
int RunProgram(const std::string& program, const std::vector<std::string>& args) {
    ChildProcess child;
    std::string error;
    if (!child.Start(program, args, error)) return -1;
    return child.Wait();
}

}  // namespace

BalanceReport::BalanceReport(std::vector<Row> rows, int firstLevel, int lastLevel, int seeds)
    : m_rows(std::move(rows)) {
    // rows has been moved from by now, so this reads m_rows. Each level of the range gets an
    // entry, even without games, which keeps neighbours in m_summary one level apart.
    for (int level = firstLevel; level <= lastLevel; ++level) m_summary.push_back(Summarise(m_rows, level, seeds));
}

bool BalanceReport::WriteCsv(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file);
    out << "level,mode,seed,attempt,won,time,shield_left,coins_earned,coins_spent,enemies_killed\n";
    for (const Row& row : m_rows) {
        const LevelResult& r = row.result;
        out << fmt::format("{},{},{},{},{},{:.1f},{:.2f},{},{},{}\n", row.level, ModeName(row.mode), row.seed,
                           row.attempt, r.won ? 1 : 0, r.seconds, r.shieldPercent / 100.0, r.coinsEarned, r.coinsSpent,
                           r.enemiesKilled);
    }
    // One test serves the whole file: a failed open or write leaves the stream in an error state
    // that is still set after the flush.
    if (!out.flush()) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool BalanceReport::WritePlot(const std::filesystem::path& folder, std::string& error) const {
    const std::filesystem::path data = folder / "balance-summary.dat";
    {
        // The block closes the file before gnuplot opens it.
        std::ofstream out(data);
        // The "using 1:n" parts of the script count on this column order: 2 and 3 are win rates, 4
        // and 5 times, 6 and 7 shield. gnuplot skips this line because of its #.
        out << "# level campaign_win isolated_win campaign_time isolated_time campaign_shield isolated_shield\n";
        for (const LevelSummary& s : m_summary)
            out << fmt::format("{} {:.2f} {:.2f} {:.1f} {:.1f} {:.2f} {:.2f}\n", s.level, s.campaignWinRate,
                               s.isolatedWinRate, s.campaignSeconds, s.isolatedSeconds, s.campaignShieldLeft,
                               s.isolatedShieldLeft);
        if (!out.flush()) {
            error = "cannot write " + data.string();
            return false;
        }
    }
    const std::filesystem::path script = folder / "balance.gp";
    {
        std::ofstream out(script);
        // In gnuplot, '' repeats the previous data file and * lets the axis find its own upper
        // end. The limit 1.05 keeps a line at 1.0 clear of the frame.
        out << "set terminal pngcairo size 900,1000 font 'DejaVu Sans,10'\n"
            << "set output '" << (folder / "balance.png").string() << "'\n"
            << "set multiplot layout 3,1 title 'Brasswing balance: autoplayer per level'\n"
            << "set grid\nset key outside right\nset xtics 1\nset xlabel 'level'\n"
            << "set ylabel 'win rate'\nset yrange [0:1.05]\n"
            << "plot '" << data.string() << "' using 1:2 with linespoints title 'campaign', '' using 1:3 with "
            << "linespoints title 'alone'\n"
            << "set ylabel 'clear time (s, median of wins)'\nset yrange [0:*]\n"
            << "plot '" << data.string() << "' using 1:4 with linespoints title 'campaign', '' using 1:5 with "
            << "linespoints title 'alone'\n"
            << "set ylabel 'shield left (median)'\nset yrange [0:1.05]\n"
            << "plot '" << data.string() << "' using 1:6 with linespoints title 'campaign', '' using 1:7 with "
            << "linespoints title 'alone'\n"
            << "unset multiplot\n";
    }
    if (RunProgram("gnuplot", {script.string()}) != 0) {
        error = "gnuplot could not draw " + (folder / "balance.png").string() +
                " (is gnuplot-nox installed? scripts/setup.sh installs it)";
        return false;
    }
    return true;
}

std::string BalanceReport::MarkdownTable() const {
    std::string table =
        "| level | campaign wins | alone wins | campaign clear time | campaign shield left | alone shield left |\n"
        "|---:|---:|---:|---:|---:|---:|\n";
    for (const LevelSummary& s : m_summary)
        table += fmt::format("| {} | {:.0f} % | {:.0f} % | {:.1f} s | {:.0f} % | {:.0f} % |\n", s.level,
                             s.campaignWinRate * 100, s.isolatedWinRate * 100, s.campaignSeconds,
                             s.campaignShieldLeft * 100, s.isolatedShieldLeft * 100);
    return table;
}

std::vector<std::string> BalanceReport::MissedGoals(const LevelCatalog& levels) const {
    std::vector<std::string> missed;
    for (const LevelSummary& s : m_summary)
        if (s.campaignWinRate < kCampaignWinGoal)
            missed.push_back(fmt::format("level {}: the campaign wins {:.0f} % of first attempts, below {:.0f} %",
                                         s.level, s.campaignWinRate * 100, kCampaignWinGoal * 100));
    // The later half of the levels should need upgrades: alone, some of them are lost.
    const std::size_t half = m_summary.size() / 2;
    // With 20 levels half is 10, so this looks at entries 10 to 19; with 5 levels it looks at the
    // last 3.
    const bool someLaterLost = std::any_of(m_summary.begin() + static_cast<std::ptrdiff_t>(half), m_summary.end(),
                                           [](const LevelSummary& s) { return s.isolatedWinRate < 1.0; });
    // Ranges of fewer than four levels are exempt from this goal.
    if (m_summary.size() >= 4 && !someLaterLost)
        missed.push_back("every later level is won alone from a fresh save: nothing needs upgrades");
    for (std::size_t i = 1; i < m_summary.size(); ++i) {
        const LevelSummary& before = m_summary[i - 1];
        const LevelSummary& now = m_summary[i];
        if (levels.IsBossLevel(before.level)) continue;
        const double floor = 1.0 - kDifficultyDropAllowed;
        const bool timeDropped = now.campaignSeconds < before.campaignSeconds * floor;
        const bool lossDropped = now.campaignShieldLoss < before.campaignShieldLoss * floor;
        // Both have to fall. After 100 s and 40 % loss the limits are 90 s and 36 %: 85 s with 38
        // % passes, 85 s with 30 % is reported.
        if (timeDropped && lossDropped)
            missed.push_back(fmt::format(
                "level {} is easier than level {}: clear time {:.1f} s after {:.1f} s, shield loss {:.0f} % after "
                "{:.0f} %",
                now.level, before.level, now.campaignSeconds, before.campaignSeconds, now.campaignShieldLoss * 100,
                before.campaignShieldLoss * 100));
    }
    return missed;
}

}  // namespace balance
