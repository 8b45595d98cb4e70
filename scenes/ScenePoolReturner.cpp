/*
 * Listens for scene unloading while enabled and then has the pool manager take back its copies.
 * Adding and removing bind the same method and object, which is what lets the removal match the
 * listener added earlier.
 */
#include "scenes/ScenePoolReturner.h"

#include "engine/core/Action.h"
#include "engine/core/SceneManager.h"
#include "framework/PoolersManager.h"

namespace Corvane::Brasswing {
namespace {

using UnloadingListener = engine::Action<const engine::Scene&>;

}  // namespace

void ScenePoolReturner::OnEnable() {
    engine::SceneManager::sceneUnloading().AddListener(
        UnloadingListener::Bind<&ScenePoolReturner::OnSceneUnloading>(this));
}

void ScenePoolReturner::OnDisable() {
    engine::SceneManager::sceneUnloading().RemoveListener(
        UnloadingListener::Bind<&ScenePoolReturner::OnSceneUnloading>(this));
}

void ScenePoolReturner::OnSceneUnloading(const engine::Scene&) {
    // The manager is looked up at each unload; with none present nothing happens.
    if (Vessik::PoolersManager* pools = Vessik::PoolersManager::Ins()) pools->RollBackAllToPools();
}

}  // namespace Corvane::Brasswing
