/*
 * Pins down the static layer list: replacing it, looking names and indices up in both directions,
 * and falling back to "Default" for what it does not hold. The list, its generation number and the
 * names already warned about are shared state behind SortingLayers, so a test that needs a clean
 * start within its run calls RestartRuntime. A LogCapture made just before the calls under test
 * counts the warnings they cause.
 */
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/render/SortingLayers.h"
#include "tests/support/HeadlessTest.h"

namespace {

using engine::SortingLayers;
using SortingLayersTest = test::HeadlessTest;

TEST_F(SortingLayersTest, TheStartingListHoldsOnlyDefault) {
    EXPECT_EQ(SortingLayers::Names(), std::vector<std::string>{"Default"}) << "a game registers its own layers";
    EXPECT_EQ(SortingLayers::NameOf(0), "Default");
}

TEST_F(SortingLayersTest, IndicesAndNamesMatchBackToFront) {
    SortingLayers::SetLayers({"Background", "Default", "Board", "Units"});
    for (int i = 0; i < SortingLayers::Count(); ++i) {
        EXPECT_EQ(SortingLayers::IndexOf(SortingLayers::NameOf(i)), i) << SortingLayers::NameOf(i);
    }
    EXPECT_EQ(SortingLayers::NameOf(-1), "Default");
    EXPECT_EQ(SortingLayers::NameOf(99), "Default");
}

TEST_F(SortingLayersTest, UnknownNameFallsBackToDefaultWithOneWarningPerName) {
    engine::LogCapture capture;
    const int defaultIndex = SortingLayers::IndexOf("Default");
    EXPECT_EQ(SortingLayers::IndexOf("Gameplai"), defaultIndex);
    EXPECT_EQ(SortingLayers::IndexOf("Gameplai"), defaultIndex);
    EXPECT_EQ(SortingLayers::IndexOf(""), defaultIndex);
    // Three lookups but two distinct unknown names: the second "Gameplai" adds nothing, and the
    // empty string counts as a name of its own.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2) << "one warning per unknown name, not per lookup";
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "'Gameplai'"));
    EXPECT_FALSE(SortingLayers::Contains("Gameplai"));
}

// `warnings` counts what a single SetLayers call logs. In the third case the empty name and the
// second "A" cost one each, so 2; a missing "Default" is put in front and costs 1.
struct ListCase {
    const char* what;
    std::vector<std::string> given;
    std::vector<std::string> kept;
    int warnings;
};

TEST_F(SortingLayersTest, ReplacingTheListKeepsItUsable) {
    const ListCase cases[] = {
        {"well formed", {"Back", "Default", "Front"}, {"Back", "Default", "Front"}, 0},
        {"Default missing", {"Back", "Front"}, {"Default", "Back", "Front"}, 1},
        {"repeated and empty names", {"Default", "A", "", "A"}, {"Default", "A"}, 2},
        {"empty list", {}, {"Default"}, 1},
    };
    for (const ListCase& c : cases) {
        engine::LogCapture capture;
        const unsigned before = SortingLayers::generation();
        SortingLayers::SetLayers(c.given);
        EXPECT_EQ(SortingLayers::Names(), c.kept) << c.what;
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warnings) << c.what;
        EXPECT_NE(SortingLayers::generation(), before) << c.what;
    }
}

TEST_F(SortingLayersTest, AFreshRuntimeHasTheStartingListAndWarnsAgain) {
    // Leaves two traces, a changed list and a warned name, so that the restart has both to clear.
    SortingLayers::SetLayers({"Default", "Only"});
    SortingLayers::IndexOf("Missing");
    RestartRuntime();
    EXPECT_EQ(SortingLayers::Count(), 1);
    engine::LogCapture capture;
    SortingLayers::IndexOf("Missing");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1) << "the warned names are forgotten between runs";
}

}  // namespace
