/*
 * Writes small JSON files into a temporary folder and loads them through VFXAssets, with a
 * predicate deciding which template names exist. One test reads a valid file back entry by entry,
 * and the other feeds in broken files and checks that the error names the exact place of the
 * problem.
 */
#include "ui/VFXAssets.h"

#include "engine/storage/AssetError.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Corvane::Brasswing {
namespace {

// Only these two names count as templates, so "spark" can serve as the unknown one.
bool IsEffectTemplate(std::string_view name) { return name == "blast" || name == "puff"; }

// The problem a file's text is refused for ("" when it is read).
std::string Problem(const char* text) {
    test::TempFolder folder;
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(folder / VFXAssets::kFileName) << text;
    try {
        // The result is dropped because only the refusal matters. An exception other than
        // AssetError is not caught and fails the test.
        VFXAssets::Load(folder / VFXAssets::kFileName, IsEffectTemplate);
    } catch (const engine::AssetError& error) {
        return error.what();
    }
    return "";
}

TEST(VFXAssetsTest, SoundsAndShakesAreReadPerTemplate) {
    test::TempFolder folder;
    std::ofstream(folder / VFXAssets::kFileName) << R"({"effects": [
        {"template": "blast", "sounds": ["boom"], "camShake": {"duration": 0.3, "amount": 0.1, "decrease": 2}},
        {"template": "puff", "sounds": ["pop", "pff"]}]})";
    const VFXAssets assets = VFXAssets::Load(folder / VFXAssets::kFileName, IsEffectTemplate);
    const VFXAssets::Effect* blast = assets.Find("blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->sounds, std::vector<std::string>{"boom"});
    EXPECT_TRUE(blast->shake.useCamShake);
    EXPECT_FLOAT_EQ(blast->shake.shakeDur, 0.3f);
    // The file's "amount" lands in shakeFreq and its "decrease" in shakeAmp, so 0.1 and 2 are
    // expected under those field names.
    EXPECT_FLOAT_EQ(blast->shake.shakeFreq, 0.1f);
    EXPECT_FLOAT_EQ(blast->shake.shakeAmp, 2.0f);
    const VFXAssets::Effect* puff = assets.Find("puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_FALSE(puff->shake.useCamShake) << "no camShake, no shake";
    EXPECT_EQ(assets.Find("spark"), nullptr);
}

TEST(VFXAssetsTest, ABrokenEntryIsNamedWithItsPlace) {
    // Indices in the expected paths count from 0: a second "blast" is reported at effects[1], the
    // repeat, and not at the entry it repeats.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {R"({"effects": [{"template": "spark"}]})", "effects[0].template: is not an effect template"},
        {R"({"effects": [{"template": "blast"}, {"template": "blast"}]})", "effects[1].template: is listed twice"},
        {R"({"effects": [{"template": "blast", "camShake": {"duration": 1, "amount": 1, "decrease": 0}}]})",
         "effects[0].camShake.decrease: must be above 0, or the shake never ends"},
        {R"({"effects": [{"template": "blast", "camShake": {"duration": -1, "amount": 1, "decrease": 1}}]})",
         "effects[0].camShake.duration: value -1 out of range"},
        {R"({"effects": [{"template": "blast", "camShake": {"duration": 1, "decrease": 1}}]})",
         "effects[0].camShake.amount: missing field"},
        {R"({"effects": [{"template": "blast", "sounds": [""]}]})", "effects[0].sounds[0]: must not be empty"},
        {R"({})", "effects: missing field"},
    };
    // A substring is enough, since the message may hold more than the problem. Text that loads
    // without complaint yields "" and fails the match.
    for (const auto& c : cases) EXPECT_THAT(Problem(c.text), testing::HasSubstr(c.problem)) << c.text;
}

}  // namespace
}  // namespace Corvane::Brasswing
