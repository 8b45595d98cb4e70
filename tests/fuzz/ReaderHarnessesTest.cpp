#include "fuzz/ReaderHarnesses.h"

#include "data/Pref.h"
#include "engine/storage/Prefs.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

// Failing cases name the harness instead of dumping its bytes.
void PrintTo(const ReaderHarnesses::Harness& harness, std::ostream* out) { *out << harness.name; }

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The inputs kept for a harness under fuzz/<kind>/<harness>/, in name order.
std::vector<std::filesystem::path> KeptInputs(std::string_view kind, std::string_view harness) {
    const std::filesystem::path folder = std::filesystem::path(BRASSWING_FUZZ_FOLDER) / kind / harness;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class ReaderHarnessesTest : public test::HeadlessTest, public ::testing::WithParamInterface<ReaderHarnesses::Harness> {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        harnesses = std::make_unique<ReaderHarnesses>(GameAssets::DefaultFolder());
    }
    void TearDown() override {
        harnesses.reset();
        HeadlessTest::TearDown();
    }

    // Each kept input must come back as accepted or refused: a crash, a sanitizer report
    // or any other exception fails the case.
    void Replay(std::string_view kind) {
        for (const std::filesystem::path& file : KeptInputs(kind, GetParam().name)) {
            SCOPED_TRACE(file.string());
            EXPECT_NO_THROW(harnesses->Read(GetParam(), ReadBytes(file)));
        }
    }

    std::unique_ptr<ReaderHarnesses> harnesses;
};

TEST_P(ReaderHarnessesTest, RegressionInputsAreReadWithoutFault) { Replay("regressions"); }

TEST_P(ReaderHarnessesTest, SeedInputsAreReadWithoutFault) { Replay("corpus"); }

// The well-formed input of a harness: the project's own file, or a sample of the seeds.
std::filesystem::path WellFormedInput(const ReaderHarnesses::Harness& harness) {
    if (!harness.assetFile.empty()) return GameAssets::DefaultFolder() / harness.assetFile;
    const std::filesystem::path seeds = std::filesystem::path(BRASSWING_FUZZ_FOLDER) / "corpus" / harness.name;
    if (harness.name == "input_script") return seeds / "seed-game.input";
    if (harness.name == "store_file") return seeds / "seed-played.sqlite";
    if (harness.name == "replay") return seeds / "seed-level.replay";
    return seeds / "seed-played.json";
}

// A harness that refused well-formed input would fuzz nothing but the reader's first check.
TEST_P(ReaderHarnessesTest, AcceptsWellFormedInput) {
    EXPECT_TRUE(harnesses->Read(GetParam(), ReadBytes(WellFormedInput(GetParam()))));
}

// A harness that accepted anything would never reach the loader's checks.
TEST_P(ReaderHarnessesTest, RefusesBrokenText) { EXPECT_FALSE(harnesses->Read(GetParam(), "{ broken")); }

// A recipe whose render would take hundreds of megabytes or minutes is refused when read;
// accepting one again would only show as a slow run, so these inputs must read as refused.
TEST_F(ReaderHarnessesTest, HugeRendersAreRefusedWhenRead) {
    for (const std::string_view harness : {"sounds", "music"}) {
        const std::vector<std::filesystem::path> inputs = KeptInputs("regressions", harness);
        EXPECT_FALSE(inputs.empty()) << harness;
        for (const std::filesystem::path& file : inputs) {
            SCOPED_TRACE(file.string());
            EXPECT_FALSE(harnesses->Read(harness, ReadBytes(file)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderHarnessesTest,
                         ::testing::ValuesIn(ReaderHarnesses::All().begin(), ReaderHarnesses::All().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Corvane::Brasswing
