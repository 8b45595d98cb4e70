/*
 * Plays the games of a balance run as child processes, at most m_options.jobs at a time, and
 * collects one Row per finished game. Isolated games are independent and come from a queue; a
 * campaign is a chain of games sharing one save folder, so only one of them runs at a time. Run
 * fills free slots, waits briefly for output, then takes in finished games, which may free a
 * campaign for its next one. A game that cannot start or reports no result ends the run with an
 * error.
 */
#include "app/balance/BalanceRunner.h"

#include "app/balance/ChildProcess.h"

#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <tuple>

namespace balance {

const char* ModeName(Mode mode) { return mode == Mode::Isolated ? "isolated" : "campaign"; }

namespace {

// Seeds of the games a campaign plays: one per level and attempt, so no two runs share one.
int CampaignGameSeed(int seed, int level, int attempt) { return seed * 10'000 + level * 10 + attempt; }

}  // namespace

// One seed's way through the levels; level and attempt name the game that is running or comes
// next.
struct BalanceRunner::Campaign {
    int seed = 0;
    int level = 0;
    int attempt = 1;
    std::filesystem::path saveFolder;
    bool over = false;
};

// row gets its level, mode, seed and attempt at the start and its result at the end. campaign is
// not owned; the campaigns list in Run keeps it alive.
struct BalanceRunner::Job {
    ChildProcess process;
    Row row;
    Campaign* campaign = nullptr;  // null for a level played alone
};

// --sandbox opens any level and touches no save, so these games can run side by side.
std::vector<std::string> BalanceRunner::IsolatedArgs(int level, int seed) const {
    return {"--headless",          "--mute", "--autoplay",         "--sandbox", "--level",
            std::to_string(level), "--seed", std::to_string(seed), "--assets",  m_options.assets.string(),
            "--log-level",         "off"};
}

// The data folder carries progress from one game to the next. Seed 3, level 12, attempt 2 plays
// with 3 * 10000 + 12 * 10 + 2 = 30122, so a retry does not repeat the seed of the lost game.
std::vector<std::string> BalanceRunner::CampaignArgs(const Campaign& campaign) const {
    return {"--headless",  "--mute",
            "--autoplay",  "--campaign",
            "--data-dir",  campaign.saveFolder.string(),
            "--level",     std::to_string(campaign.level),
            "--seed",      std::to_string(CampaignGameSeed(campaign.seed, campaign.level, campaign.attempt)),
            "--assets",    m_options.assets.string(),
            "--log-level", "off"};
}

void BalanceRunner::PrintProgress(int done, int isolatedTotal, int campaignLevels) const {
    // On a terminal the line is redrawn in place; in a log, one line per tenth of the work.
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    const int total = isolatedTotal + campaignLevels;
    // With a total of 200 a log gets a line at each 20th game; max keeps the divisor at 1 when the
    // total is below 10.
    if (!terminal && done % std::max(1, total / 10) != 0) return;
    std::fprintf(stderr, "%sbrasswing-balance: %d games played (%d alone, up to %d in campaigns)%s",
                 terminal ? "\r" : "", done, isolatedTotal, campaignLevels, terminal ? "   " : "\n");
    std::fflush(stderr);
}

bool BalanceRunner::Run(std::vector<Row>& rows, std::string& error) {
    std::deque<std::pair<int, int>> isolated;  // level, seed
    for (int seed = 1; seed <= m_options.seeds; ++seed)
        for (int level = m_options.firstLevel; level <= m_options.lastLevel; ++level)
            isolated.emplace_back(level, seed);
    const int isolatedTotal = static_cast<int>(isolated.size());

    std::vector<std::unique_ptr<Campaign>> campaigns;
    for (int seed = 1; seed <= m_options.seeds; ++seed) {
        auto campaign = std::make_unique<Campaign>();
        campaign->seed = seed;
        // A campaign always starts from the first level: later ones are locked on a fresh save.
        campaign->level = 1;
        campaign->saveFolder = m_options.out / ("campaign-save-" + std::to_string(seed));
        // A save left by an earlier run would start the campaign with progress already made.
        std::filesystem::remove_all(campaign->saveFolder);
        std::filesystem::create_directories(campaign->saveFolder);
        campaigns.push_back(std::move(campaign));
    }
    // Counts from level 1, whatever firstLevel is. Retries add games and giving up removes some,
    // so this is an estimate.
    const int campaignLevels = m_options.seeds * m_options.lastLevel;

    std::vector<std::unique_ptr<Job>> running;
    // Campaigns with a game running; nextCampaign skips them, so two games do not share a save
    // folder at once.
    std::vector<Campaign*> busy;
    int done = 0;
    const auto start = [&](std::unique_ptr<Job> job, const std::vector<std::string>& args) {
        if (!job->process.Start(m_options.game.string(), args, error)) return false;
        running.push_back(std::move(job));
        return true;
    };
    const auto nextCampaign = [&]() -> Campaign* {
        for (auto& campaign : campaigns)
            if (!campaign->over && std::find(busy.begin(), busy.end(), campaign.get()) == busy.end())
                return campaign.get();
        return nullptr;
    };

    for (;;) {
        // Campaigns are the long chains: they get a free slot first.
        while (static_cast<int>(running.size()) < m_options.jobs) {
            auto job = std::make_unique<Job>();
            if (Campaign* campaign = nextCampaign()) {
                job->campaign = campaign;
                job->row = {campaign->level, Mode::Campaign, campaign->seed, campaign->attempt, {}};
                busy.push_back(campaign);
                if (!start(std::move(job), CampaignArgs(*campaign))) return false;
            } else if (!isolated.empty()) {
                const auto [level, seed] = isolated.front();
                isolated.pop_front();
                job->row = {level, Mode::Isolated, seed, 1, {}};
                if (!start(std::move(job), IsolatedArgs(level, seed))) return false;
            } else {
                break;
            }
        }
        if (running.empty()) break;

        std::vector<pollfd> fds;
        for (const auto& job : running) fds.push_back({job->process.outputFd(), POLLIN, 0});
        // Waits until a game's output can be read or 20 ms pass. The result is not needed, since
        // the loop below asks each process itself.
        poll(fds.data(), fds.size(), 20);
        for (std::size_t i = 0; i < running.size();) {
            Job& job = *running[i];
            if (!job.process.Poll()) {
                ++i;
                continue;
            }
            const std::optional<LevelResult> result = LevelResult::FromOutput(job.process.output());
            if (!result) {
                error = "level " + std::to_string(job.row.level) + " (" + ModeName(job.row.mode) + ", seed " +
                        std::to_string(job.row.seed) + ") ended with exit code " +
                        std::to_string(job.process.exitCode()) + " without saying how it went:\n" +
                        job.process.output();
                return false;
            }
            job.row.result = *result;
            rows.push_back(job.row);
            if (Campaign* campaign = job.campaign) {
                busy.erase(std::find(busy.begin(), busy.end(), campaign));
                // A win moves on with a fresh count of attempts; a loss repeats the level on the
                // same save until kCampaignAttempts games are used up, and then the campaign
                // stops.
                if (result->won) {
                    ++campaign->level;
                    campaign->attempt = 1;
                } else if (++campaign->attempt > kCampaignAttempts) {
                    campaign->over = true;
                }
                if (campaign->level > m_options.lastLevel) campaign->over = true;
            }
            // job refers into this element, so its last use has to come before the erase. i stays
            // put, because the next job moves into its place.
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            PrintProgress(++done, isolatedTotal, campaignLevels);
        }
    }
    if (isatty(STDERR_FILENO) != 0) std::fprintf(stderr, "\n");
    for (auto& campaign : campaigns) std::filesystem::remove_all(campaign->saveFolder);
    // Games finish in an order that depends on timing; sorting makes the order of the rows
    // repeatable.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.mode, a.seed, a.level, a.attempt) < std::tie(b.mode, b.seed, b.level, b.attempt);
    });
    return true;
}

}  // namespace balance
