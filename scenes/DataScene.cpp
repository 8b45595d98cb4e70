#include "scenes/DataScene.h"

#include "engine/core/GameObject.h"
#include "prefabs/BoosterPrefabs.h"
#include "prefabs/SkillPrefabs.h"
#include "ui/DialogCanvas.h"

namespace Corvane::Brasswing {

DataScene::Objects DataScene::Build(const GameAssets& assets) {
    Objects objects;
    objects.dispatcher = engine::GameObject::Create("Action Event Dispatcher")
                             ->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    objects.saveData = engine::GameObject::Create("User Data")->AddComponent<UserDataHandler>();
    objects.catalog = engine::GameObject::Create("Data Group")->AddComponent<DataGroup>();
    objects.catalog->UseCatalog(assets.catalog);
    // After the catalog, whose start-up loads the save the boosters' start-up reads.
    if (assets.boosters) objects.boosters = BoosterPrefabs::Build(*assets.boosters);
    objects.quests = engine::GameObject::Create("Quest Controller")->AddComponent<QuestController>();
    objects.chests = engine::GameObject::Create("Chest Controller")->AddComponent<ChestController>();
    engine::GameObject* pools = engine::GameObject::Create("Poolers Manager");
    objects.pools = pools->AddComponent<Vessik::PoolersManager>();
    objects.pools->objectPoolers = assets.poolers;
    for (const auto& pooler : objects.pools->objectPoolers) {
        for (auto& pool : pooler->pools) pool.startingParent = pools->transform();
    }
    if (assets.collectedSkills) objects.skills = SkillPrefabs::Build(*assets.collectedSkills);
    if (assets.dialogs) objects.dialogs = DialogCanvas::Build(assets.dialogs);
    return objects;
}

}  // namespace Corvane::Brasswing
