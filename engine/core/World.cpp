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

    auto* behaviour = raw->AsBehaviour();
    if (behaviour == nullptr) return raw;
    behaviour->m_sequence = m_nextSequence++;
    behaviour->m_activeAndEnabled = behaviour->m_enabled && object->activeInHierarchy();
    m_behaviours.Add(behaviour);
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
    if (nowActive)
        ActivateTree(object);
    else
        DeactivateTree(object);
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
        QueueStart(behaviour);
        behaviour->OnEnable();
    }
}

void World::QueueStart(Behaviour* behaviour) {
    if (behaviour->m_started || behaviour->m_startQueued) return;
    behaviour->m_startQueued = true;
    m_pendingStart.push_back(behaviour);
}

void World::JoinPhases(Behaviour* behaviour) {
    if (behaviour->m_phases & Behaviour::kFixedUpdatePhase) m_fixedUpdaters.Add(behaviour);
    if (behaviour->m_phases & Behaviour::kUpdatePhase) m_updaters.Add(behaviour);
    if (behaviour->m_phases & Behaviour::kLateUpdatePhase) m_lateUpdaters.Add(behaviour);
}

void World::ActivateTree(GameObject* object) {
    for (Behaviour* behaviour : BehavioursOf(object)) {
        if (!object->activeInHierarchy()) return;  // a handler switched it off again
        if (!behaviour->m_pendingConstruction) AwakeAndEnable(behaviour);
    }
    const std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) {
        if (child->gameObject()->activeSelf() && child->gameObject()->activeInHierarchy())
            ActivateTree(child->gameObject());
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

// As every phase, Start goes through the behaviours in creation order and sees those that
// existed when it began: one enabled by an earlier Start starts in this pass if it comes
// later in that order, otherwise (or when created meanwhile) in the next frame. One switched
// off again before its turn leaves the queue; its next OnEnable queues it again.
void World::RunStart() {
    if (m_pendingStart.empty()) return;
    const std::uint64_t passBegan = m_nextSequence;
    m_starting.clear();
    for (Behaviour* behaviour : m_pendingStart) {
        behaviour->m_startQueued = false;
        m_starting.push_back({behaviour->m_sequence, behaviour});
    }
    m_pendingStart.clear();
    std::sort(m_starting.begin(), m_starting.end(), StartEntry::Before);
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        const auto [turn, behaviour] = m_starting[i];  // null when destroyed by an earlier Start
        if (behaviour == nullptr || behaviour->m_started || !behaviour->m_awoken || !behaviour->isActiveAndEnabled())
            continue;
        behaviour->m_started = true;
        JoinPhases(behaviour);
        behaviour->Start();
        if (!m_pendingStart.empty()) AdmitToStartPass(i, turn, passBegan);
    }
    m_starting.clear();
}

// Moves the behaviours queued during the pass that it still has to reach into its batch.
void World::AdmitToStartPass(std::size_t position, std::uint64_t turn, std::uint64_t passBegan) {
    std::vector<Behaviour*> stay;
    for (Behaviour* queued : m_pendingStart) {
        if (queued->m_sequence <= turn || queued->m_sequence >= passBegan) {
            stay.push_back(queued);
            continue;
        }
        queued->m_startQueued = false;
        const StartEntry entry{queued->m_sequence, queued};
        const auto place = std::upper_bound(m_starting.begin() + static_cast<std::ptrdiff_t>(position) + 1,
                                            m_starting.end(), entry, StartEntry::Before);
        m_starting.insert(place, entry);
    }
    m_pendingStart = std::move(stay);
}

void World::RunFixedUpdate() {
    m_fixedUpdaters.ForEach([](Behaviour* behaviour) {
        if (behaviour->isActiveAndEnabled()) behaviour->FixedUpdate();
    });
}

void World::RunUpdate() {
    m_updaters.ForEach([](Behaviour* behaviour) {
        if (behaviour->isActiveAndEnabled()) behaviour->Update();
    });
}

void World::RunLateUpdate() {
    m_lateUpdaters.ForEach([](Behaviour* behaviour) {
        if (behaviour->isActiveAndEnabled()) behaviour->LateUpdate();
    });
}

void World::ProcessDestructions() {
    while (!m_pendingDestroy.empty()) {
        const auto batch = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (const auto& [object, life] : batch) {
            // An object may be listed twice, or have gone with a parent destroyed earlier.
            if (!life->alive) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object))
                DestroyObjectNow(gameObject);
            else
                DestroyComponentNow(static_cast<Component*>(object));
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
    if (auto* behaviour = component->AsBehaviour()) {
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
    m_behaviours.Remove(behaviour);
    if (behaviour->m_started) {
        m_fixedUpdaters.Remove(behaviour);
        m_updaters.Remove(behaviour);
        m_lateUpdaters.Remove(behaviour);
    }
    if (behaviour->m_startQueued) std::erase(m_pendingStart, behaviour);
    for (StartEntry& entry : m_starting) {
        if (entry.behaviour == behaviour) entry.behaviour = nullptr;
    }
}

void World::BroadcastApplicationPause(bool paused) {
    m_behaviours.ForEach([paused](Behaviour* behaviour) {
        if (behaviour->isActiveAndEnabled()) behaviour->OnApplicationPause(paused);
    });
}

void World::BroadcastApplicationQuit() {
    m_behaviours.ForEach([](Behaviour* behaviour) {
        if (behaviour->isActiveAndEnabled()) behaviour->OnApplicationQuit();
    });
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
    if (!m_objects.empty())
        Log::Error("{} objects were still being created at teardown; freed without notifications", m_objects.size());
    m_objects.clear();
    m_behaviours.Clear();
    m_fixedUpdaters.Clear();
    m_updaters.Clear();
    m_lateUpdaters.Clear();
    m_pendingStart.clear();
    m_pendingDestroy.clear();
    m_pendingConstruction.clear();
    m_constructionDepth = 0;
}

}  // namespace engine
