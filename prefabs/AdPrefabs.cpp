/*
 * Assembles the ad objects in code. Build registers a template that creates the controller for the
 * configured platform, then makes the manager and gives it that template's name. The platform
 * branch runs when the template is built, not when it is registered.
 */
#include "prefabs/AdPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "store/AdManager.h"
#include "store/AdmobController.h"
#include "store/ZendelAdsController.h"

namespace Corvane::Brasswing {

namespace {

// Puts the unit on a new child of root and hands it the same shared config as its controller.
template <typename Unit>
engine::Ref<Unit> AddUnit(engine::GameObject& root, const char* name,
                          const std::shared_ptr<const AdmobConfig>& config) {
    auto* unit = engine::GameObject::Create(name, root.transform())->AddComponent<Unit>();
    unit->m_config = config;
    return engine::Ref<Unit>(unit);
}

void BuildAdmob(engine::GameObject& root, const std::shared_ptr<const AdmobConfig>& config) {
    auto* controller = root.AddComponent<AdmobController>();
    controller->config = config;
    controller->m_openAd = AddUnit<OpenAdCtr>(root, "Open Ad", config);
    controller->m_bannerAd = AddUnit<BannerAd>(root, "Banner Ad", config);
    controller->m_rewardedAd = AddUnit<RewaredVideoAd>(root, "Rewarded Video Ad", config);
    controller->m_rewardedInterAd = AddUnit<RewardedVideoInterAd>(root, "Rewarded Interstitial Ad", config);
    controller->m_interstitialAd = AddUnit<InterAd>(root, "Interstitial Ad", config);
}

void BuildZendel(engine::GameObject& root, const std::shared_ptr<const ZendelAdConfig>& config) {
    auto* controller = root.AddComponent<ZendelAdsController>();
    controller->config = config;
    controller->m_config = config;
}

}  // namespace

void AdPrefabs::Register(const AdAssets& assets) {
    // Captures assets by value, because the builder can run after Register has returned and its
    // argument is gone.
    engine::Templates::Register(kControllerTemplate, [assets](engine::GameObject& root) {
        if (assets.platform == AdsPlatform::ZendelAds)
            BuildZendel(root, assets.zendel);
        else
            BuildAdmob(root, assets.admob);
    });
}

AdManager* AdPrefabs::Build(const AdAssets& assets) {
    Register(assets);
    engine::GameObject* object = engine::GameObject::Create("Ad Manager");
    // Kept inactive until the platform and template name are set, so the manager does not wake
    // with default fields.
    object->SetActive(false);
    auto* manager = object->AddComponent<AdManager>();
    manager->adsPlatform = assets.platform;
    manager->adsController = kControllerTemplate;
    object->SetActive(true);
    return manager;
}

}  // namespace Corvane::Brasswing
