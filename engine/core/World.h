#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

// Owns every game object and drives the life cycle of their behaviours. Objects and
// behaviours are kept in creation order, and every phase walks a snapshot of that order,
// so runs are reproducible and objects created during a phase start in the next one.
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
    const std::vector<Behaviour*>& Behaviours() const { return m_behaviours; }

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
    std::vector<Behaviour*> Snapshot() const { return m_behaviours; }

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Behaviour*> m_behaviours;
    std::vector<std::pair<Object*, std::shared_ptr<detail::LifeToken>>> m_pendingDestroy;
    std::vector<Behaviour*> m_pendingConstruction;
    int m_constructionDepth = 0;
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
