#pragma once

#include "app/balance/BalanceRunner.h"
#include "app/balance/LevelCatalog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace balance {

// Per level and mode: how often the first attempt won, and the medians of the won games.
struct LevelSummary {
    int level = 0;
    int seeds = 0;
    double isolatedWinRate = 0.0;
    double campaignWinRate = 0.0;     // first attempts won, of all seeds (a campaign that gave up counts as lost)
    double campaignSeconds = 0.0;     // median clear time of the campaign's first-attempt wins
    double campaignShieldLoss = 0.0;  // median share of the shield lost in those wins, 0 to 1
    double isolatedSeconds = 0.0;
    double isolatedShieldLeft = 0.0;  // median over every isolated game, 0 to 1
    double campaignShieldLeft = 0.0;
};

class BalanceReport {
public:
    // A campaign level must be won at its first attempt in at least this share of seeds.
    static constexpr double kCampaignWinGoal = 0.8;
    // From one level to the next, the campaign's clear time or shield loss may fall by at
    // most this share (except right after a boss level).
    static constexpr double kDifficultyDropAllowed = 0.10;

    BalanceReport(std::vector<Row> rows, int firstLevel, int lastLevel, int seeds);

    const std::vector<LevelSummary>& Summary() const { return m_summary; }

    bool WriteCsv(const std::filesystem::path& file, std::string& error) const;
    // balance.png through gnuplot (and the data and script it reads, next to it).
    bool WritePlot(const std::filesystem::path& folder, std::string& error) const;
    // The table of the summary, as the README shows it.
    std::string MarkdownTable() const;
    // Each goal missed, one line each; empty when the content meets them all.
    std::vector<std::string> MissedGoals(const LevelCatalog& levels) const;

private:
    std::vector<Row> m_rows;
    std::vector<LevelSummary> m_summary;
};

}  // namespace balance
