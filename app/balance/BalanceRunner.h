#pragma once

#include "app/balance/BalanceOptions.h"
#include "app/balance/LevelResult.h"

#include <string>
#include <vector>

namespace balance {

enum class Mode { Isolated, Campaign };

// One played level: which, how, and how it ended.
struct Row {
    int level = 0;
    Mode mode = Mode::Isolated;
    int seed = 0;
    int attempt = 1;  // campaigns replay a lost level
    LevelResult result;
};

// Runs the games the options ask for, jobs at a time, as separate headless processes of
// the game: each level alone from a fresh save (kept in memory), and per seed a campaign
// on its own save folder that plays the levels in order, spends between them and replays
// a lost level up to kCampaignAttempts times before giving up on the rest.
class BalanceRunner {
public:
    static constexpr int kCampaignAttempts = 3;

    explicit BalanceRunner(BalanceOptions options) : m_options(std::move(options)) {}

    // The rows in a fixed order (mode, seed, level, attempt); false, with the message, when
    // a game could not be started or ended without telling how the level went.
    bool Run(std::vector<Row>& rows, std::string& error);

private:
    struct Job;
    struct Campaign;

    std::vector<std::string> IsolatedArgs(int level, int seed) const;
    std::vector<std::string> CampaignArgs(const Campaign& campaign) const;
    void PrintProgress(int done, int isolatedTotal, int campaignLevels) const;

    BalanceOptions m_options;
};

const char* ModeName(Mode mode);

}  // namespace balance
