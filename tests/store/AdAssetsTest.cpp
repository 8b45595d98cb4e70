/*
 * Checks how AdAssets reads the advertising settings. One test loads the project's own file and
 * expects usable values; the parameterised test then takes that same file as its base, changes one
 * member, writes the result to a temporary file and expects Load to throw an AssetError. Because
 * each broken document differs from a loadable one in a single place, the path in the error can be
 * compared exactly.
 */
#include "engine/storage/AssetError.h"
#include "scenes/GameAssets.h"
#include "store/AdAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Corvane::Brasswing {
namespace {

std::filesystem::path ProjectFile() { return GameAssets::DefaultFolder() / AdAssets::kFileName; }

TEST(AdAssetsTest, TheProjectFileNamesAdMobAndBothNetworksIds) {
    const AdAssets assets = AdAssets::Load(ProjectFile());
    EXPECT_EQ(assets.platform, AdsPlatform::Admob);
    ASSERT_NE(assets.admob, nullptr);
    ASSERT_NE(assets.zendel, nullptr);
    EXPECT_FALSE(assets.admob->androidIds.openAdId.empty());
    EXPECT_FALSE(assets.zendel->adId.rewardedAdId.empty());
}

// One broken document. The place is written twice, since the change needs a JSON pointer with
// slashes while the error reports a dotted path: "/admob/iosIds" against "admob.iosIds".
struct BadAds {
    const char* name;
    const char* pointer;   // JSON pointer of the member to change
    nlohmann::json value;  // null removes the member
    const char* expectedPath;
};

class BadAdAssetsTest : public ::testing::TestWithParam<BadAds> {};

TEST_P(BadAdAssetsTest, IsRefusedNamingFileAndPath) {
    std::ifstream in(ProjectFile());
    nlohmann::json document = nlohmann::json::parse(in);
    const BadAds& bad = GetParam();
    const nlohmann::json::json_pointer pointer(bad.pointer);
    // Removal goes through the parent object: for "/admob/iosIds" the parent is "/admob" and the
    // erased key is "iosIds". Assigning by pointer also creates a member that is not there yet,
    // which is how "/admob/extra" comes into being.
    if (bad.value.is_null())
        document[pointer.parent_pointer()].erase(pointer.back());
    else
        document[pointer] = bad.value;
    const auto file = std::filesystem::path(::testing::TempDir()) / (std::string("ads_") + bad.name + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << document.dump();

    try {
        AdAssets::Load(file);
        FAIL() << "accepted";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_EQ(error.Path(), bad.expectedPath) << error.what();
    }
    std::filesystem::remove(file);
}

// Each name becomes part of both the test's name and the temporary file's name, so keep it unique
// and to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAdAssetsTest,
    ::testing::Values(BadAds{"platform", "/adsPlatform", "Unity", "adsPlatform"},
                      BadAds{"negative_rate", "/admob/interstitialAdShowRate", -1, "admob.interstitialAdShowRate"},
                      BadAds{"rate_as_text", "/zendelAds/interstitialAdShowRate", "3",
                             "zendelAds.interstitialAdShowRate"},
                      BadAds{"missing_ids", "/admob/iosIds", nullptr, "admob.iosIds"},
                      BadAds{"unknown_member", "/admob/extra", true, "admob.extra"},
                      BadAds{"test_mode_text", "/zendelAds/isTestMode", "yes", "zendelAds.isTestMode"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace Corvane::Brasswing
