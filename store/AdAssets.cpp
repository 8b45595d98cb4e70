/*
 * Turns the ad settings JSON into an AdAssets value. Load checks the member names at the root,
 * then hands each part to its own reader, and the two network readers check their own members
 * before reading them.
 */
#include "store/AdAssets.h"

#include "engine/core/EnumNames.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/storage/JsonNode.h"

namespace Corvane::Brasswing {

namespace {

using engine::JsonNode;

AdsPlatform ReadPlatform(const JsonNode& node) {
    const std::string name = node.AsString();
    AdsPlatform platform{};
    // platform starts as Admob (value 0), so a misspelt name has to fail here and not pass for
    // that network.
    if (!engine::EnumFromName(name, platform))
        node.Fail("unknown ad platform \"" + name + "\" (expected Admob or ZendelAds)");
    return platform;
}

int ReadRate(const JsonNode& network) {
    // A rate of 0 is accepted; CanShowInterAds then holds at every call, since a count of 0 is not
    // below 0.
    return network["interstitialAdShowRate"].AsInt(0, AdAssets::kMaxInterstitialRate);
}

std::shared_ptr<const AdmobConfig> ReadAdmob(const JsonNode& node) {
    node.RequireKnownMembers({"interstitialAdShowRate", "androidIds", "iosIds"});
    auto config = std::make_shared<AdmobConfig>();
    config->interstitialAdShowRate = ReadRate(node);
    node["androidIds"].ReadRecord(config->androidIds);
    node["iosIds"].ReadRecord(config->iosIds);
    return config;
}

std::shared_ptr<const ZendelAdConfig> ReadZendel(const JsonNode& node) {
    node.RequireKnownMembers({"interstitialAdShowRate", "isTestMode", "adId"});
    auto config = std::make_shared<ZendelAdConfig>();
    config->interstitialAdShowRate = ReadRate(node);
    config->isTestMode = node["isTestMode"].AsBool();
    node["adId"].ReadRecord(config->adId);
    return config;
}

}  // namespace

AdAssets AdAssets::Load(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    const JsonNode root = reader.Root();
    root.RequireKnownMembers({"description", "adsPlatform", "admob", "zendelAds"});
    AdAssets assets;
    assets.platform = ReadPlatform(root["adsPlatform"]);
    // Both networks are read whichever platform is chosen, so a mistake in the other one's
    // settings also shows.
    assets.admob = ReadAdmob(root["admob"]);
    assets.zendel = ReadZendel(root["zendelAds"]);
    return assets;
}

}  // namespace Corvane::Brasswing
