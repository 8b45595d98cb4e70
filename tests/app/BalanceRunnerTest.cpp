// The balance runner: how it reads a game's end, what it refuses, the goals it checks,
// and a small real run through the game.
#include "app/balance/BalanceReport.h"
#include "app/balance/LevelCatalog.h"
#include "app/balance/LevelResult.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace balance {
namespace {

// One printed output and what should be read from it. The values in expected follow the order won,
// seconds, shield percent, coins earned, coins spent, enemies killed, which is not the order of
// the printed line. They are compared only when found is true.
struct EndCase {
    const char* name;
    const char* output;
    bool found;
    LevelResult expected;
};

class LevelResultTest : public ::testing::TestWithParam<EndCase> {};

// The presence check is an ASSERT, so a wrong answer ends the test before the optional is
// dereferenced. Cases that expect no result stop at the return.
TEST_P(LevelResultTest, ReadsTheEndLine) {
    const EndCase& c = GetParam();
    const std::optional<LevelResult> result = LevelResult::FromOutput(c.output);
    ASSERT_EQ(result.has_value(), c.found);
    if (!c.found) return;
    EXPECT_EQ(result->won, c.expected.won);
    EXPECT_DOUBLE_EQ(result->seconds, c.expected.seconds);
    EXPECT_EQ(result->enemiesKilled, c.expected.enemiesKilled);
    EXPECT_EQ(result->coinsEarned, c.expected.coinsEarned);
    EXPECT_EQ(result->coinsSpent, c.expected.coinsSpent);
    EXPECT_EQ(result->shieldPercent, c.expected.shieldPercent);
}

// The winning and losing lines differ in wording, and a single kill is printed as "1 enemy", so
// each form has its own case. CutShort ends before the coins spent and the shield: an incomplete
// line must give no result rather than one with zeros in it. The last argument names each test
// after its case, so those names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, LevelResultTest,
    ::testing::Values(
        EndCase{"Won",
                "[   0.1 s] level 1 started\n[  29.3 s] level won after 3 waves in 29.3 s; 7 enemies killed, 50 "
                "coins earned, 20 spent, shield 83%; next level unlocked; coins 550\nbrasswing: ran 879 frames\n",
                true,
                {true, 29.3, 83, 50, 20, 7}},
        EndCase{"LostWithOneKill",
                "[  20.0 s] level lost at wave 2/3 in 20.0 s; 1 enemy killed, 8 coins earned, 0 spent, shield 0%; "
                "coins 3\n",
                true,
                {false, 20.0, 0, 8, 0, 1}},
        EndCase{"LargeCoinCounts",
                "[ 304.6 s] level won after 9 waves in 304.6 s; 226 enemies killed, 161757 coins earned, 140163 "
                "spent, shield 75%; coins 22000\n",
                true,
                {true, 304.6, 75, 161757, 140163, 226}},
        EndCase{
            "CutShort", "[  29.3 s] level won after 3 waves in 29.3 s; 7 enemies killed, 50 coins earned\n", false, {}},
        EndCase{"NoEnd", "[   0.1 s] level 1 started\n[   1.1 s] wave 1/3 began\n", false, {}},
        EndCase{"Refused", "brasswing: level 9 is locked; unlocked levels: 1-4\n", false, {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A tiny asset folder: four levels, the second ends with a boss.
class BalanceGoalsTest : public ::testing::Test {
protected:
    // Builds the folder under a name containing the process id, so test processes running side by
    // side do not share it. The waves folder has to exist before the streams open files in it.
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete when the catalog loads them.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("brasswing-balance-goals-" + std::to_string(::getpid()));
        fs::create_directories(folder / "waves");
        // A name's position in this list gives its level number, and the name leads to its file in
        // waves: "b" is second, so waves/b.json describes level 2.
        std::ofstream(folder / "levels.json") << R"({"waveControllers": ["a", "b", "c", "d"]})";
        for (const char* name : {"a", "c", "d"})
            std::ofstream(folder / "waves" / (std::string(name) + ".json")) << "{}";
        // The one spawner marked isBoss makes level 2 the boss level that the goal tests below
        // rely on.
        std::ofstream(folder / "waves" / "b.json") << R"({"waves": [{"spawners": [{"isBoss": true}]}]})";
        std::string problem;
        catalog = LevelCatalog::Load(folder, problem);
        ASSERT_TRUE(catalog) << problem;
    }
    void TearDown() override { fs::remove_all(folder); }

    // One first attempt per seed and mode for each level: (won, seconds, shield %).
    static void Add(std::vector<Row>& rows, int level, Mode mode, int seeds, bool won, double seconds, int shield) {
        // Seeds count from 1 and every row is attempt 1. Coins and kills stay 0, as these tests
        // set only the outcome, the time and the shield.
        for (int seed = 1; seed <= seeds; ++seed)
            rows.push_back({level, mode, seed, 1, {won, seconds, shield, 0, 0, 0}});
    }

    fs::path folder;
    std::optional<LevelCatalog> catalog;
};

// Level 5 is one past the last level; asking about it answers false instead of failing.
TEST_F(BalanceGoalsTest, TheCatalogKnowsItsBossLevels) {
    EXPECT_EQ(catalog->LevelCount(), 4);
    EXPECT_FALSE(catalog->IsBossLevel(1));
    EXPECT_TRUE(catalog->IsBossLevel(2));
    EXPECT_FALSE(catalog->IsBossLevel(5));
}

// The campaign wins every level while times rise from 30 to 120 seconds and shields fall from 90
// to 60 %, so each level is harder than the one before. Playing levels alone is lost only on level
// 4, which shows that upgrades matter. A report on this data has nothing to complain about.
TEST_F(BalanceGoalsTest, RisingLevelsThatTheCampaignWinsMeetEveryGoal) {
    std::vector<Row> rows;
    for (int level = 1; level <= 4; ++level) {
        Add(rows, level, Mode::Campaign, 2, true, 30.0 * level, 100 - 10 * level);
        Add(rows, level, Mode::Isolated, 2, level < 4, 30.0 * level, 50);
    }
    EXPECT_TRUE(BalanceReport(rows, 1, 4, 2).MissedGoals(*catalog).empty());
}

TEST_F(BalanceGoalsTest, EachMissedGoalIsNamed) {
    std::vector<Row> rows;
    Add(rows, 1, Mode::Campaign, 2, true, 60.0, 60);
    Add(rows, 2, Mode::Campaign, 2, true, 90.0, 50);
    // After the boss level an easier one is allowed ...
    Add(rows, 3, Mode::Campaign, 2, true, 40.0, 90);
    // ... but not after an ordinary one, and one seed in two losing is too many.
    Add(rows, 4, Mode::Campaign, 1, true, 20.0, 95);
    // Added by hand because Add gives every seed the same outcome. Seed 1 wins and seed 2 loses,
    // hence the 50 % expected below.
    rows.push_back({4, Mode::Campaign, 2, 1, {false, 50.0, 0, 0, 0, 0}});
    for (int level = 1; level <= 4; ++level) Add(rows, level, Mode::Isolated, 2, true, 30.0, 50);

    const std::vector<std::string> missed = BalanceReport(rows, 1, 4, 2).MissedGoals(*catalog);
    // Looks for a fragment in any of the reported lines, so the tests do not depend on their order
    // or full wording.
    const auto mentions = [&missed](const std::string& text) {
        return std::any_of(missed.begin(), missed.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("level 4: the campaign wins 50 %"));
    EXPECT_TRUE(mentions("level 4 is easier than level 3"));
    EXPECT_FALSE(mentions("level 3 is easier")) << "right after a boss level";
    EXPECT_TRUE(mentions("nothing needs upgrades"));
    // Guards against extra complaints: the three fragments above must account for the whole
    // report.
    EXPECT_EQ(missed.size(), 3u);
}

using RunResult = test::CommandResult;

RunResult RunBalance(const std::string& arguments) {
    return test::RunCommand(std::string(BRASSWING_BALANCE_EXECUTABLE) + " " + arguments);
}

// One refused command line, with a fragment of the message that must explain the refusal.
struct RefusedCase {
    const char* name;
    const char* arguments;
    const char* message;
};

class BalanceRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Exit code 2 alone would not show which argument was refused, so the message is checked as well.
TEST_P(BalanceRefusalTest, ExitsTwoWithAClearMessage) {
    const RunResult result = RunBalance(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
}

// Most rows break one argument and keep a usable --out, so the refusal can come only from the
// argument under test. UnwritableOut points into /proc, where Linux lets nobody create a folder,
// not even root. NoOut leaves the required flag away.
INSTANTIATE_TEST_SUITE_P(
    Flags, BalanceRefusalTest,
    ::testing::Values(RefusedCase{"LevelZero", "--levels 0-3 --out /tmp/bw-balance-refused", "--levels takes A-B"},
                      RefusedCase{"LevelsBackwards", "--levels 3-1 --out /tmp/bw-balance-refused", "--levels takes"},
                      RefusedCase{"LevelPastTheLast", "--levels 1-999 --out /tmp/bw-balance-refused", "<= 20"},
                      RefusedCase{"NoSeeds", "--seeds 0 --out /tmp/bw-balance-refused", "--seeds takes"},
                      RefusedCase{"SeedsNotANumber", "--seeds ten --out /tmp/bw-balance-refused", "--seeds takes"},
                      RefusedCase{"UnwritableOut", "--out /proc/brasswing-balance", "--out folder"},
                      RefusedCase{"NoOut", "--levels 1-2", "--out is required"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Plays the real game through the runner, then checks the files it leaves and the table it prints.
TEST(BalanceRunTest, PlaysBothModesAndWritesTheTableAndThePlot) {
    const fs::path out = fs::temp_directory_path() / ("brasswing-balance-run-" + std::to_string(::getpid()));
    // Clears leftovers first, so that files from an earlier run under the same process id cannot
    // satisfy the checks below.
    fs::remove_all(out);
    const RunResult result = RunBalance("--levels 1-2 --seeds 2 --jobs 2 --out " + out.string());
    // Has to come before the exit code is asserted, so that a machine without gnuplot skips the
    // test instead of failing it.
    if (result.output.find("gnuplot could not draw") != std::string::npos)
        GTEST_SKIP() << "gnuplot is not installed here (scripts/setup.sh installs gnuplot-nox)";
    ASSERT_EQ(result.exitCode, 0) << result.output;

    std::ifstream csv(out / "balance.csv");
    std::string header;
    std::getline(csv, header);
    EXPECT_EQ(header, "level,mode,seed,attempt,won,time,shield_left,coins_earned,coins_spent,enemies_killed");
    int isolated = 0;
    int campaign = 0;
    for (std::string line; std::getline(csv, line);) {
        // The commas on both sides make this match a whole CSV field. Two levels with two seeds
        // each give exactly 4 isolated rows, while the campaign's count depends on how its games
        // go and has only a lower bound.
        isolated += line.find(",isolated,") != std::string::npos ? 1 : 0;
        campaign += line.find(",campaign,") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(isolated, 4) << "two levels alone, two seeds each";
    EXPECT_GE(campaign, 2) << "each seed's campaign plays level 1 at least";

    std::ifstream png(out / "balance.png", std::ios::binary);
    // A PNG file begins with one non-text byte followed by the letters PNG, so the comparison
    // starts at index 1. If the file is missing, the array keeps its zeros and the check fails.
    std::array<char, 4> magic{};
    png.read(magic.data(), magic.size());
    EXPECT_EQ(std::string(magic.data() + 1, 3), "PNG");
    EXPECT_NE(result.output.find("| level | campaign wins |"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(out / "campaign-save-1")) << "the campaigns' save folders are cleaned up";
    fs::remove_all(out);
}

}  // namespace
}  // namespace balance
