/*
 * Hangs one child object per authored booster under a manager object and records each child's
 * controller in the manager's list, in the order of the assets. An empty booster list still gives
 * a manager, just without controllers.
 */
#include "prefabs/BoosterPrefabs.h"

#include "engine/core/GameObject.h"

#include <string>

namespace Corvane::Brasswing {

BoosterManager* BoosterPrefabs::Build(const BoosterAssets& assets) {
    engine::GameObject* root = engine::GameObject::Create("Booster Manager");
    auto* manager = root->AddComponent<BoosterManager>();
    for (const BoosterAssets::Booster& booster : assets.boosters) {
        engine::GameObject* object =
            engine::GameObject::Create("Booster " + std::string(engine::EnumName(booster.type)), root->transform());
        manager->boosterControllers.emplace_back(
            object->AddComponent<BoosterController>(booster.type, booster.stat, booster.actionName));
    }
    return manager;
}

}  // namespace Corvane::Brasswing
