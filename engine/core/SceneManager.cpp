/*
 * Records scene load requests and carries them out later in ProcessPending, so a caller's scene is
 * not torn down in the middle of its own code. Requests are checked against the registered
 * builders when made, then wait in one slot for a plain load or in a list for asynchronous ones.
 * Build does the actual work for both: it clears the old scenes for a single load, runs the
 * builder and raises the events.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

using State = SceneManager::State;
using AsyncLoad = SceneManager::State::AsyncLoad;

State& Get() { return Runtime::Current().scenes(); }

bool CheckRegistered(std::string_view name) {
    if (Get().builders.find(name) != Get().builders.end()) return true;
    Log::Error("Scene '{}' couldn't be loaded because it has not been registered", name);
    return false;
}

void Build(const std::string& name, LoadSceneMode mode) {
    State& state = Get();
    World& world = World::Get();
    if (mode == LoadSceneMode::Single) {
        // Iterates over a copy, so a handler that changes the loaded list can't disturb the loop.
        const std::vector<Scene> leaving = state.loaded;
        for (const Scene& scene : leaving) state.sceneUnloading.Invoke(scene);
        world.DestroyScenesWhere([](int scene) { return scene != World::kDontDestroyOnLoadScene; });
        state.loaded.clear();
    }
    // Handles only count up: the initial nameless scene is 0, the first load gets 1 and the next
    // 2, even when they load the same name.
    const Scene scene{state.nextHandle++, name};
    state.loaded.push_back(scene);
    if (mode == LoadSceneMode::Single) {
        state.activeHandle = scene.handle;
        world.SetActiveScene(scene.handle);
    }
    // The lookup needs no check because requests pass CheckRegistered first. The copy keeps the
    // function alive if the builder registers its own name again.
    const SceneManager::Builder builder = state.builders.find(name)->second;
    world.SetBuildingScene(scene.handle);
    {
        // This scope closes before sceneLoaded is raised, since handlers are promised objects that
        // are already awake and enabled.
        ConstructionScope construction;
        builder();
        world.SetBuildingScene(World::kNoScene);
    }
    state.sceneLoaded.Invoke(scene, mode);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    Get().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return Get().builders.find(name) != Get().builders.end(); }

void SceneManager::LoadScene(std::string_view name) {
    // There is one slot, so the last valid request before ProcessPending wins; an unregistered
    // name leaves an earlier request in place.
    if (CheckRegistered(name)) Get().pendingLoad = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!CheckRegistered(name)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    Get().asyncLoads.push_back(AsyncLoad{std::string(name), mode, operation});
    return operation;
}

Scene SceneManager::GetActiveScene() {
    const State& state = Get();
    for (const Scene& scene : state.loaded) {
        if (scene.handle == state.activeHandle) return scene;
    }
    // Reached when the active handle is not in the loaded list; the caller gets that handle with
    // an empty name.
    return Scene{state.activeHandle, ""};
}

int SceneManager::sceneCount() { return static_cast<int>(Get().loaded.size()); }

Event<const Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return Get().sceneLoaded; }

Event<const Scene&>& SceneManager::sceneUnloading() { return Get().sceneUnloading; }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) World::Get().MoveToScene(object, World::kDontDestroyOnLoadScene);
}

void SceneManager::ProcessPending() {
    State& state = Get();
    // The plain load goes first, so additive loads completed in this same pass are not wiped out
    // by it.
    if (state.pendingLoad) {
        const std::string name = *state.pendingLoad;
        // Emptied before Build, so that a LoadScene call made by the builder or a handler is kept
        // for the next pass.
        state.pendingLoad.reset();
        Build(name, LoadSceneMode::Single);
    }
    // Loads started during this pass wait for the next frame.
    std::vector<AsyncLoad> loads = std::move(state.asyncLoads);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before loads are
    // put back.
    state.asyncLoads.clear();
    for (AsyncLoad& load : loads) {
        // A load requested during frame 10 is only marked at the end of that frame, showing
        // progress 0.9, and is built at the end of frame 11.
        if (!load.firstFramePassed) {
            load.firstFramePassed = true;
            load.operation->m_progress = 0.9f;
            state.asyncLoads.push_back(std::move(load));
            continue;
        }
        Build(load.name, load.mode);
        // Progress and done are set before the event, so handlers see a finished operation.
        load.operation->m_progress = 1.0f;
        load.operation->m_done = true;
        load.operation->completed.Invoke();
    }
}

}  // namespace engine
