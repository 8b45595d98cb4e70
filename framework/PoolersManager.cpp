/*
 * Builds a list of copies for each pooler asset at wake-up, then sends spawn requests to the
 * assets of the wanted target. Init has to run before the first request, because lists are looked
 * up among the items it creates. Spawn tries the matching assets in order, and the asset decides
 * between reusing a copy and making one. Clear and ClearAll drop the records and leave the objects
 * alone, while RollBackAllToPools keeps the records and deactivates the objects.
 */
#include "framework/PoolersManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "framework/Pooler.h"

namespace Corvane::Vessik {

void PoolersManager::Awake() {
    // Has to come first: it registers this object as the instance, which the test below relies on.
    Singleton<PoolersManager>::Awake();
    // A second manager destroys itself; it must not make a second set of copies.
    if (Ins() == this) Init();
}

engine::GameObject* PoolersManager::Spawn(PoolerTarget target, std::string_view poolId, engine::Vector3 position,
                                          float rotation, engine::Transform* parent) {
    bool hasPooler = false;
    for (const auto& pooler : objectPoolers) {
        if (!pooler || pooler->target != target) continue;
        hasPooler = true;
        PooledObjectList* pooledObjects = GetPooleds(pooler->target);
        // Happens when Init made no item for this target, for instance because the asset was added
        // after wake-up.
        if (pooledObjects == nullptr) continue;
        engine::GameObject* copy = pooler->Spawn(*pooledObjects, poolId, position, rotation, parent);
        // The asset may lack the key or its template, so the next asset of the same target gets a
        // try.
        if (copy == nullptr) continue;
        // Done at hand-out, so reused and newly made copies are covered alike, and a change of the
        // flag counts from the next spawn.
        if (dontDestroyOnloadPool) engine::SceneManager::DontDestroyOnLoad(copy);
        return copy;
    }
    if (!hasPooler) WarnNoPooler(target);
    WarnNoKey(target);
    return nullptr;
}

std::string PoolersManager::GetTemplate(PoolerTarget target, std::string_view poolId) const {
    const auto poolers = GetPoolers(objectPoolers, target);
    if (poolers.empty()) WarnNoPooler(target);
    for (const auto& pooler : poolers) {
        std::string found = GetPoolTemplate(pooler->pools, poolId);
        // An empty name stands for an absent key as well as for a pool without a template name;
        // both move the search on.
        if (!found.empty()) return found;
    }
    WarnNoKey(target);
    return "";
}

void PoolersManager::Clear(PoolerTarget target) {
    for (const auto& pooler : GetPoolers(objectPoolers, target)) {
        if (PooledObjectList* pooledObjects = GetPooleds(pooler->target))
            ObjectPooler::ClearPooledObjects(*pooledObjects);
    }
}

void PoolersManager::ClearAll() {
    for (const auto& pooler : objectPoolers) {
        if (!pooler) continue;
        if (PooledObjectList* pooledObjects = GetPooleds(pooler->target))
            ObjectPooler::ClearPooledObjects(*pooledObjects);
    }
}

void PoolersManager::RollBackAllToPools() {
    for (const auto& pooler : objectPoolers) {
        if (!pooler) continue;
        if (PooledObjectList* pooledObjects = GetPooleds(pooler->target)) ObjectPooler::BackToPools(*pooledObjects);
    }
}

// Keeps the order of the assets and drops null entries, so callers can use the results unchecked.
std::vector<std::shared_ptr<ObjectPooler>> PoolersManager::GetPoolers(
    const std::vector<std::shared_ptr<ObjectPooler>>& poolers, PoolerTarget target) {
    std::vector<std::shared_ptr<ObjectPooler>> matching;
    for (const auto& pooler : poolers) {
        if (pooler && pooler->target == target) matching.push_back(pooler);
    }
    return matching;
}

// The pointer leads into m_poolerItems, which Init rebuilds, so it must not be kept across that
// call.
PooledObjectList* PoolersManager::GetPooleds(PoolerTarget target) {
    for (PoolerItem& item : m_poolerItems) {
        if (item.target == target) return &item.pooledObjects;
    }
    return nullptr;
}

std::string PoolersManager::GetPoolTemplate(const std::vector<Pool>& pools, std::string_view poolId) {
    for (const Pool& pool : pools) {
        if (pool.id == poolId) return pool.templateObject;
    }
    return "";
}

void PoolersManager::Init() {
    // Old lists are destroyed here but their copies are not; the links in their Poolers simply
    // expire.
    m_poolerItems.clear();
    m_poolerItems.reserve(objectPoolers.size());
    for (const auto& pooler : objectPoolers) {
        if (!pooler) continue;
        PoolerItem& item = m_poolerItems.emplace_back();
        item.target = pooler->target;
        for (const Pool& pool : pooler->pools) PoolsInitialize(pool, item);
    }
}

void PoolersManager::PoolsInitialize(const Pool& pool, PoolerItem& item) {
    // Zero is a valid quantity: the pool is then filled on demand. As this comes before the
    // template test, such a pool logs no error here.
    if (pool.startingQuantity <= 0) return;
    if (!engine::Templates::Has(pool.templateObject)) {
        engine::Log::Error("Pool \"{}\" uses the template \"{}\", which is not registered; no copies were made.",
                           pool.id, pool.templateObject);
        return;
    }
    for (int i = 0; i < pool.startingQuantity; ++i) {
        engine::GameObject* copy =
            engine::Templates::Instantiate(pool.templateObject, {}, 0.0f, pool.startingParent.Get());
        // Ends the filling of this pool; copies made in earlier rounds stay in the list.
        if (copy == nullptr) return;
        auto* pooler = copy->GetComponent<Pooler>();
        if (pooler == nullptr) pooler = copy->AddComponent<Pooler>();
        // Replaces an id the template may have brought along, so the copy is filed under this
        // pool's key.
        pooler->id = pool.id;
        // Deactivated before Add, which then files the copy as free at once. Added while active,
        // it would count as in use until its disable report.
        copy->SetActive(false);
        item.pooledObjects.Add(copy);
    }
}

// Only writes the log line; the callers carry on and return null or an empty name themselves.
void PoolersManager::WarnNoPooler(PoolerTarget target) {
    engine::Log::Warning("Pooler for {} is Null.Please add it to Pooler Manager!.", engine::EnumName(target));
}

void PoolersManager::WarnNoKey(PoolerTarget target) {
    engine::Log::Warning("Pool key does not exist in pooler for {}", engine::EnumName(target));
}

}  // namespace Corvane::Vessik
