#include "scenes/DataScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorControllers.h"
#include "prefabs/AdPrefabs.h"
#include "prefabs/AudioPrefab.h"
#include "prefabs/BoosterPrefabs.h"
#include "prefabs/SkillPrefabs.h"
#include "scenes/ScenePoolReturner.h"
#include "store/CoinShopPayments.h"
#include "ui/DialogCanvas.h"
#include "ui/SetCam.h"
#include "ui/ShopLayouts.h"

namespace Corvane::Brasswing {
namespace {

constexpr const char* kScreenFaderAnimator = "ScreenFader";

ScreenFader* BuildScreenFader() {
    engine::GameObject* object = engine::GameObject::Create("Screen Fader");
    if (engine::AnimatorControllers::Has(kScreenFaderAnimator))
        object->AddComponent<engine::Animator>(engine::AnimatorControllers::Get(kScreenFaderAnimator));
    return object->AddComponent<ScreenFader>();
}

}  // namespace

DataScene::Objects DataScene::Build(const GameAssets& assets) {
    Objects objects;
    objects.dispatcher = engine::GameObject::Create("Action Event Dispatcher")
                             ->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    objects.saveData = engine::GameObject::Create("User Data")->AddComponent<UserDataHandler>();
    objects.catalog = engine::GameObject::Create("Data Group")->AddComponent<DataGroup>();
    objects.catalog->UseCatalog(assets.catalog);
    // Installed before the catalog starts, whose start-up applies the saved volumes.
    if (assets.audio) objects.catalog->InstallAudio(objects.audio = AudioPrefab::Build(*assets.audio));
    // After the catalog, whose start-up loads the save the boosters' start-up reads.
    if (assets.boosters) objects.boosters = BoosterPrefabs::Build(*assets.boosters);
    objects.quests = engine::GameObject::Create("Quest Controller")->AddComponent<QuestController>();
    objects.chests = engine::GameObject::Create("Chest Controller")->AddComponent<ChestController>();
    engine::GameObject* pools = engine::GameObject::Create("Poolers Manager");
    objects.pools = pools->AddComponent<Vessik::PoolersManager>();
    objects.pools->objectPoolers = assets.poolers;
    pools->AddComponent<ScenePoolReturner>();
    for (const auto& pooler : objects.pools->objectPoolers) {
        for (auto& pool : pooler->pools) pool.startingParent = pools->transform();
    }
    if (assets.collectedSkills) objects.skills = SkillPrefabs::Build(*assets.collectedSkills);
    objects.fader = BuildScreenFader();
    // Before any dialog is made: the shop's rows come from them.
    ShopLayouts::MakeCurrent(assets.shopLayouts);
    if (assets.dialogs) objects.dialogs = DialogCanvas::Build(assets.dialogs);
    // The dialog canvas follows the camera of whichever scene is loaded.
    engine::GameObject* dialogCanvas = objects.dialogs != nullptr ? objects.dialogs->transform()->root()->gameObject()
                                                                  : engine::GameObject::Create("Dialog Canvas");
    dialogCanvas->AddComponent<Plexo::SetCam>();
    // After the catalog and the dialogs: the ad controller takes the saved "ads removed"
    // flag from the one and answers the other.
    if (assets.ads) objects.ads = AdPrefabs::Build(*assets.ads);
    if (assets.storeScreen) objects.coinShopPayments = CoinShopPayments::Build(assets.storeScreen);
    return objects;
}

}  // namespace Corvane::Brasswing
