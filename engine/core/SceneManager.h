#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Scenes are builders registered by name. A single load replaces every object that was not
// kept with DontDestroyOnLoad, at the end of the frame; an additive load adds the scene's
// objects beside the others. sceneLoaded is raised after the new objects are awake and
// enabled.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Loads at the end of this frame. An unregistered name is reported and ignored.
    static void LoadScene(std::string_view name);
    // Starts a load that completes at the end of the next frame. Returns null, with an
    // error line, for an unregistered name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);

    static Scene GetActiveScene();
    static int sceneCount();
    static Event<const Scene&, LoadSceneMode>& sceneLoaded();
    // Raised for each scene a single load is about to replace, while its objects are all
    // still there: what lives on (pooled copies, services) can let go of them first.
    static Event<const Scene&>& sceneUnloading();

    // Keeps the object's root alive across single loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Carries out requested loads; the application calls it at the end of the frame.
    static void ProcessPending();

    // The scenes' state, owned by the Runtime.
    struct State {
        struct AsyncLoad {
            std::string name;
            LoadSceneMode mode;
            std::shared_ptr<AsyncOperation> operation;
            bool firstFramePassed = false;
        };
        std::map<std::string, Builder, std::less<>> builders;
        std::vector<Scene> loaded{Scene{0, ""}};
        int activeHandle = 0;
        int nextHandle = 1;
        std::optional<std::string> pendingLoad;
        std::vector<AsyncLoad> asyncLoads;
        Event<const Scene&, LoadSceneMode> sceneLoaded;
        Event<const Scene&> sceneUnloading;
    };
};

}  // namespace engine
