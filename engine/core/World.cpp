#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {
namespace {
// The object and all its descendants, parents before children.
void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform()->children()) CollectSubtree(child->gameObject(), out);
}

std::vector<Behaviour*> BehavioursOf(const GameObject* object) { return object->GetComponents<Behaviour>(); }
}  // namespace

World& World::Get() { return Runtime::Current().world(); }

World::World() = default;
World::~World() = default;

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = object.get();
    raw->SetName(std::move(name));
    raw->m_scene = m_buildingScene != kNoScene ? m_buildingScene : m_activeScene;
    m_objects.push_back(std::move(object));
    raw->AddComponent<Transform>();
    if (parent != nullptr) raw->transform()->SetParent(parent, false);
    return raw;
}

Component* World::AttachComponent(GameObject* object, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_gameObject = object;
    if (auto* transform = dynamic_cast<Transform*>(raw)) {
        if (object->m_transform != nullptr) {
            Log::Error("'{}' already has a Transform; a second one is not added", object->name());
            return object->m_transform;
        }
        object->m_transform = transform;
    }
    object->m_components.push_back(std::move(component));

    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (behaviour == nullptr) return raw;
    m_behaviours.push_back(behaviour);
    if (m_constructionDepth > 0) {
        behaviour->m_pendingConstruction = true;
        m_pendingConstruction.push_back(behaviour);
    } else if (object->activeInHierarchy()) {
        AwakeAndEnable(behaviour);
    }
    return raw;
}

void World::RequestDestroy(Object* object) { m_pendingDestroy.emplace_back(object, object->LifeToken()); }

void World::OnHierarchyActivationChanged(GameObject* object, bool wasActiveInHierarchy) {
    const bool nowActive = object->activeInHierarchy();
    if (nowActive == wasActiveInHierarchy) return;
    if (nowActive) ActivateTree(object);
    else DeactivateTree(object);
}

void World::OnBehaviourEnabledChanged(Behaviour* behaviour) {
    if (behaviour->m_pendingConstruction || !behaviour->gameObject()->activeInHierarchy()) return;
    if (behaviour->m_enabled) {
        AwakeAndEnable(behaviour);
    } else if (behaviour->m_enableNotified) {
        behaviour->m_enableNotified = false;
        behaviour->OnDisable();
    }
}

void World::BeginConstruction() { ++m_constructionDepth; }

void World::EndConstruction() {
    if (--m_constructionDepth > 0) return;
    // An Awake may build a template; that construction wakes its own objects before it
    // returns, so this batch is taken out first and the rest of it keeps waiting meanwhile.
    const std::vector<Behaviour*> batch = std::move(m_pendingConstruction);
    m_pendingConstruction.clear();
    for (Behaviour* behaviour : batch) {
        behaviour->m_pendingConstruction = false;
        if (behaviour->IsAlive() && behaviour->gameObject()->activeInHierarchy()) AwakeAndEnable(behaviour);
    }
}

void World::AwakeAndEnable(Behaviour* behaviour) {
    if (!behaviour->m_awoken) {
        behaviour->m_awoken = true;
        behaviour->Awake();
    }
    if (behaviour->m_enabled && !behaviour->m_enableNotified && behaviour->gameObject()->activeInHierarchy()) {
        behaviour->m_enableNotified = true;
        behaviour->OnEnable();
    }
}

void World::ActivateTree(GameObject* object) {
    for (Behaviour* behaviour : BehavioursOf(object)) {
        if (!object->activeInHierarchy()) return;  // a handler switched it off again
        if (!behaviour->m_pendingConstruction) AwakeAndEnable(behaviour);
    }
    const std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) {
        if (child->gameObject()->activeSelf() && child->gameObject()->activeInHierarchy()) ActivateTree(child->gameObject());
    }
}

void World::DeactivateTree(GameObject* object) {
    for (Behaviour* behaviour : BehavioursOf(object)) {
        if (object->activeInHierarchy()) return;  // a handler switched it on again
        // Routines stop first: those started again from an OnDisable that undoes this keep running.
        RoutineScheduler::Get().StopAll(behaviour);
        if (behaviour->m_enableNotified) {
            behaviour->m_enableNotified = false;
            behaviour->OnDisable();
        }
    }
    const std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) {
        if (child->gameObject()->activeSelf()) DeactivateTree(child->gameObject());
    }
}

void World::RunStart() {
    for (Behaviour* behaviour : Snapshot()) {
        if (behaviour->IsAlive() && !behaviour->m_started && behaviour->m_awoken && behaviour->isActiveAndEnabled()) {
            behaviour->m_started = true;
            behaviour->Start();
        }
    }
}

void World::RunFixedUpdate() {
    for (Behaviour* behaviour : Snapshot()) {
        if (behaviour->IsAlive() && behaviour->m_started && behaviour->isActiveAndEnabled()) behaviour->FixedUpdate();
    }
}

void World::RunUpdate() {
    for (Behaviour* behaviour : Snapshot()) {
        if (behaviour->IsAlive() && behaviour->m_started && behaviour->isActiveAndEnabled()) behaviour->Update();
    }
}

void World::RunLateUpdate() {
    for (Behaviour* behaviour : Snapshot()) {
        if (behaviour->IsAlive() && behaviour->m_started && behaviour->isActiveAndEnabled()) behaviour->LateUpdate();
    }
}

void World::ProcessDestructions() {
    while (!m_pendingDestroy.empty()) {
        const auto batch = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (const auto& [object, life] : batch) {
            // An object may be listed twice, or have gone with a parent destroyed earlier.
            if (!life->alive) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) DestroyObjectNow(gameObject);
            else DestroyComponentNow(static_cast<Component*>(object));
        }
    }
}

void World::DestroyObjectNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Handlers may add behaviours to the dying objects: those are told in another round.
    while (NotifyDestruction(subtree)) {
    }
    // Handlers may also have moved members out of the tree or put other objects under it.
    // Members leave parents that stay; objects now under a member go in the next pass. So
    // nothing that stays points at a freed transform, and nothing freed at one that stays.
    auto inSubtree = [&](const Transform* t) {
        return std::find(subtree.begin(), subtree.end(), t->gameObject()) != subtree.end();
    };
    for (GameObject* member : subtree) {
        Transform* transform = member->transform();
        if (transform->parent() != nullptr && !inSubtree(transform->parent())) transform->DetachFromParent();
        const std::vector<Transform*> children = transform->children();
        for (Transform* child : children) {
            if (inSubtree(child)) continue;
            child->DetachFromParent();
            Object::Destroy(child->gameObject());
        }
    }
    for (GameObject* member : subtree) {
        member->m_life->alive = false;
        for (const auto& component : member->m_components) component->m_life->alive = false;
    }
    std::erase_if(m_pendingConstruction, [&](Behaviour* behaviour) { return !behaviour->IsAlive(); });
    // Free children before parents so no transform points at a freed parent.
    for (auto member = subtree.rbegin(); member != subtree.rend(); ++member) {
        std::erase_if(m_objects, [&](const auto& owned) { return owned.get() == *member; });
    }
}

bool World::NotifyDestruction(const std::vector<GameObject*>& members) {
    std::vector<Behaviour*> due;
    for (GameObject* member : members) {
        for (Behaviour* behaviour : BehavioursOf(member)) {
            if (!behaviour->m_destroyNotified) due.push_back(behaviour);
        }
    }
    for (Behaviour* behaviour : due) {
        behaviour->m_destroyNotified = true;
        if (behaviour->m_enableNotified) {
            behaviour->m_enableNotified = false;
            behaviour->OnDisable();
        }
    }
    for (Behaviour* behaviour : due) {
        if (behaviour->m_awoken) behaviour->OnDestroy();
        Forget(behaviour);
    }
    return !due.empty();
}

void World::DestroyComponentNow(Component* component) {
    GameObject* owner = component->gameObject();
    if (component == owner->transform()) {
        Log::Error("The Transform of '{}' can't be destroyed; destroy the game object instead", owner->name());
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        if (behaviour->m_enableNotified) {
            behaviour->m_enableNotified = false;
            behaviour->OnDisable();
        }
        if (behaviour->m_awoken) behaviour->OnDestroy();
        Forget(behaviour);
    }
    component->m_life->alive = false;
    std::erase_if(owner->m_components, [&](const auto& owned) { return owned.get() == component; });
}

void World::Forget(Behaviour* behaviour) {
    InvokeScheduler::Get().Forget(behaviour);
    RoutineScheduler::Get().StopAll(behaviour);
    std::erase(m_behaviours, behaviour);
}

void World::BroadcastApplicationPause(bool paused) {
    for (Behaviour* behaviour : Snapshot()) {
        if (behaviour->IsAlive() && behaviour->isActiveAndEnabled()) behaviour->OnApplicationPause(paused);
    }
}

void World::BroadcastApplicationQuit() {
    for (Behaviour* behaviour : Snapshot()) {
        if (behaviour->IsAlive() && behaviour->isActiveAndEnabled()) behaviour->OnApplicationQuit();
    }
}

void World::MoveToScene(GameObject* root, int scene) { root->transform()->root()->gameObject()->m_scene = scene; }

void World::DestroyScenesWhere(const std::function<bool(int scene)>& selected) {
    // Newest first, the reverse of construction: long-lived services such as the event
    // dispatcher are still there while the objects built on them say goodbye.
    std::vector<std::pair<GameObject*, std::shared_ptr<detail::LifeToken>>> roots;
    for (GameObject* root : RootObjects()) roots.emplace_back(root, root->LifeToken());
    for (auto entry = roots.rbegin(); entry != roots.rend(); ++entry) {
        auto& [root, life] = *entry;
        if (life->alive && root->transform()->parent() == nullptr && selected(root->m_scene)) DestroyObjectNow(root);
    }
}

GameObject* World::FindObject(const std::function<bool(const GameObject&)>& match) const {
    for (const auto& object : m_objects) {
        if (object->activeInHierarchy() && match(*object)) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindObjects(const std::function<bool(const GameObject&)>& match) const {
    std::vector<GameObject*> found;
    for (const auto& object : m_objects) {
        if (object->activeInHierarchy() && match(*object)) found.push_back(object.get());
    }
    return found;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : m_objects) {
        if (object->transform()->parent() == nullptr) roots.push_back(object.get());
    }
    return roots;
}

void World::DestroyAll() {
    // A handler may create objects while the others go: they go in another round. A handler
    // that always does is cut short, so the world still ends.
    constexpr int kMaximumRounds = 64;
    for (int round = 0; round < kMaximumRounds && !m_objects.empty(); ++round) {
        m_pendingDestroy.clear();
        DestroyScenesWhere([](int) { return true; });
        ProcessDestructions();
    }
    if (!m_objects.empty()) Log::Error("{} objects were still being created at teardown; freed without notifications", m_objects.size());
    m_objects.clear();
    m_behaviours.clear();
    m_pendingDestroy.clear();
    m_pendingConstruction.clear();
    m_constructionDepth = 0;
}

}  // namespace engine
