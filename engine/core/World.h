#pragma once

#include "engine/core/BehaviourList.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

// Owns every game object and drives the life cycle of their behaviours. Behaviours are kept
// in creation order, so runs are reproducible. A phase visits only the behaviours that take
// part in it: Start those waiting to start, each update phase the started behaviours whose
// class overrides it. A walk sees the behaviours present when it began, so objects created
// during a phase start in the next one and destroyed ones are not called again.
// Destruction happens at one point, the end of the frame.
class World {
public:
    // The current Runtime's world.
    static World& Get();

    static constexpr int kDontDestroyOnLoadScene = -1;
    static constexpr int kNoScene = -2;

    GameObject* CreateObject(std::string name, Transform* parent);
    // Returns the component the object now has: the one given, or the object's own Transform
    // when a second one is refused.
    Component* AttachComponent(GameObject* object, std::unique_ptr<Component> component);
    void RequestDestroy(Object* object);

    // Activation bookkeeping, called by GameObject, Transform and Behaviour.
    void OnHierarchyActivationChanged(GameObject* object, bool wasActiveInHierarchy);
    void OnBehaviourEnabledChanged(Behaviour* behaviour);
    // Counts every change of a transform's placement or parent (Transform::changeCount()).
    void NoteTransformChange() { ++m_transformChanges; }
    std::uint64_t transformChanges() const { return m_transformChanges; }
    // Counts every change of an object's physics layer.
    void NoteLayerChange() { ++m_layerChanges; }
    std::uint64_t layerChanges() const { return m_layerChanges; }

    // While a construction is open, new behaviours wait; when the outermost one closes
    // they get Awake and OnEnable in creation order, so a template or scene builder can
    // set every authored field first.
    void BeginConstruction();
    void EndConstruction();

    // Frame phases, in the order the application calls them.
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Carries out pending destructions (repeatedly, as OnDestroy may destroy more).
    void ProcessDestructions();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Scene membership of new root objects.
    int activeScene() const { return m_activeScene; }
    void SetActiveScene(int scene) { m_activeScene = scene; }
    void SetBuildingScene(int scene) { m_buildingScene = scene; }
    void MoveToScene(GameObject* root, int scene);
    // Destroys now every root object of the scenes selected (with its subtree).
    void DestroyScenesWhere(const std::function<bool(int scene)>& selected);

    GameObject* FindObject(const std::function<bool(const GameObject&)>& match) const;
    std::vector<GameObject*> FindObjects(const std::function<bool(const GameObject&)>& match) const;
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return m_objects.size(); }
    std::vector<Behaviour*> Behaviours() const { return m_behaviours.Members(); }
    // How many behaviours each phase visits (for tests and benchmarks).
    std::size_t PendingStartCount() const { return m_pendingStart.size(); }
    std::size_t UpdateListSize() const { return m_updaters.size(); }

    // Destroys every object at once, newest root first, with notifications. The Runtime
    // calls it first when it goes.
    void DestroyAll();

    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    friend class Runtime;
    World();
    void AwakeAndEnable(Behaviour* behaviour);
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object);
    void DestroyObjectNow(GameObject* object);
    // Tells the behaviours of the members not told yet: every OnDisable, then every
    // OnDestroy. False when there were none.
    bool NotifyDestruction(const std::vector<GameObject*>& members);
    void DestroyComponentNow(Component* component);
    void Forget(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void AdmitToStartPass(std::size_t position, std::uint64_t turn, std::uint64_t passBegan);
    void JoinPhases(Behaviour* behaviour);

    std::vector<std::unique_ptr<GameObject>> m_objects;
    BehaviourList m_behaviours;
    BehaviourList m_fixedUpdaters;
    BehaviourList m_updaters;
    BehaviourList m_lateUpdaters;
    // Enabled behaviours not started yet, and the batch Start is going through.
    struct StartEntry {
        std::uint64_t sequence;
        Behaviour* behaviour;  // null once destroyed
        static bool Before(const StartEntry& a, const StartEntry& b) { return a.sequence < b.sequence; }
    };
    std::vector<Behaviour*> m_pendingStart;
    std::vector<StartEntry> m_starting;
    std::uint64_t m_nextSequence = 1;
    std::vector<std::pair<Object*, std::shared_ptr<detail::LifeToken>>> m_pendingDestroy;
    std::vector<Behaviour*> m_pendingConstruction;
    int m_constructionDepth = 0;
    std::uint64_t m_transformChanges = 0;
    std::uint64_t m_layerChanges = 0;
    int m_activeScene = 0;
    int m_buildingScene = kNoScene;
};

// Opens a construction for the lifetime of the scope.
class ConstructionScope {
public:
    ConstructionScope() { World::Get().BeginConstruction(); }
    ~ConstructionScope() { World::Get().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
