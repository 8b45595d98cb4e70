#pragma once

#include "engine/core/Application.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <memory>
#include <random>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// The whole runtime's state in one object: the world, scenes, templates, the frame loop,
// the clock, delayed calls, routines and the random generator, plus the state of the
// modules above core (physics, cameras, sorting layers, renderers, input ...), which they
// install explicitly. At most one Runtime lives at a time; the engine's static calls
// (Time::deltaTime(), SceneManager::LoadScene, World::Get() ...) forward to it and abort
// with a clear message when there is none, or when the module they need was not installed.
//
// Teardown order: every object goes first, with its notifications, while everything it may
// reach is still there; then the delayed calls and routines; then the modules, newest
// first; then the core state.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() {
        if (s_current == nullptr) FailWithoutRuntime();
        return *s_current;
    }
    static bool Exists() { return s_current != nullptr; }

    // Adds a module's state, built from args. A module is installed once.
    template <typename T, typename... Args>
    T& Install(Args&&... args) {
        if (Find<T>() != nullptr) FailModule(typeid(T), "is installed twice");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& installed = *owned;
        m_modules.push_back(
            Module{&kModuleKey<T>, Erased(owned.release(), [](void* object) { delete static_cast<T*>(object); })});
        return installed;
    }

    template <typename T>
    T* Find() const {
        for (const Module& module : m_modules) {
            if (module.key == &kModuleKey<T>) return static_cast<T*>(module.object.get());
        }
        return nullptr;
    }

    // The installed module; aborts when it is missing, never creates it.
    template <typename T>
    T& Get() const {
        T* found = Find<T>();
        if (found == nullptr) FailModule(typeid(T), "is not installed in the engine::Runtime");
        return *found;
    }

    // Puts an object in T's module place instead of the one there (which is returned, or
    // null): state a module hands over whole, such as the store the game saves to. A null
    // object empties the place.
    template <typename T>
    std::unique_ptr<T> Replace(std::unique_ptr<T> object) {
        std::unique_ptr<T> previous;
        const auto place = std::find_if(m_modules.begin(), m_modules.end(),
                                        [](const Module& module) { return module.key == &kModuleKey<T>; });
        if (place != m_modules.end()) {
            previous.reset(static_cast<T*>(place->object.release()));
            if (object != nullptr)
                place->object.reset(object.release());
            else
                m_modules.erase(place);
        } else if (object != nullptr) {
            m_modules.push_back(
                Module{&kModuleKey<T>, Erased(object.release(), [](void* owned) { delete static_cast<T*>(owned); })});
        }
        return previous;
    }

    // An object that serves the engine under type T but belongs to someone else (the
    // platform's device services, the render system drawing the frames); its owner sets
    // it, and clears it before going.
    template <typename T>
    T* Service() const {
        const auto found = m_services.find(&kModuleKey<T>);
        return found == m_services.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <typename T>
    void SetService(T* object) {
        if (object != nullptr)
            m_services[&kModuleKey<T>] = object;
        else
            m_services.erase(&kModuleKey<T>);
    }

    // The one live object registered under a key type (a singleton's instance, the screen
    // fader): a weak handle, so it reads null once the object is destroyed.
    template <typename Key>
    Object* Instance() const {
        const auto found = m_instances.find(&kModuleKey<Key>);
        return found == m_instances.end() ? nullptr : found->second.Get();
    }
    template <typename Key>
    void SetInstance(Object* object) {
        m_instances[&kModuleKey<Key>] = object;
    }

    World& world() { return m_world; }
    Time::Clock& clock() { return m_clock; }
    std::mt19937_64& random() { return m_random; }
    InvokeScheduler& invokes() { return m_invokes; }
    RoutineScheduler& routines() { return m_routines; }
    Templates::Registry& templates() { return m_templates; }
    SceneManager::State& scenes() { return m_scenes; }
    Application::LoopState& loop() { return m_loop; }

    static constexpr std::uint64_t kDefaultSeed = 0x5eed;

    // Instance ids count from 1 in every Runtime.
    std::uint64_t NextObjectId() { return m_nextObjectId++; }

private:
    using Erased = std::unique_ptr<void, void (*)(void*)>;
    struct Module {
        const void* key;
        Erased object;
    };
    // One address per type identifies its module or instance slot.
    template <typename T>
    static constexpr char kModuleKey = 0;

    [[noreturn]] static void FailWithoutRuntime();
    [[noreturn]] static void FailModule(const std::type_info& type, const char* problem);

    static inline Runtime* s_current = nullptr;

    Time::Clock m_clock;
    std::mt19937_64 m_random{kDefaultSeed};
    InvokeScheduler m_invokes;
    RoutineScheduler m_routines;
    Templates::Registry m_templates;
    SceneManager::State m_scenes;
    Application::LoopState m_loop;
    std::unordered_map<const void*, Ref<Object>> m_instances;
    std::unordered_map<const void*, void*> m_services;
    std::uint64_t m_nextObjectId = 1;
    World m_world;
    std::vector<Module> m_modules;
};

}  // namespace engine
