/*
 * Serves copies of templates by string key. A key is turned into a pool index, the caller's list
 * is asked for a free copy under that pool's id, and a new copy is instantiated when none is free.
 * The asset keeps no record of copies itself: the functions are const or static and work on the
 * PooledObjectList passed in. Giving a copy back means deactivating it, which its Pooler component
 * reports to the list.
 */
#include "framework/ObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "framework/Pooler.h"

#include <vector>

namespace Corvane::Vessik {

namespace {

void Place(engine::GameObject* copy, engine::Vector3 position, float rotation) {
    copy->transform()->SetLocalPosition(position);
    copy->transform()->SetLocalRotation(rotation);
}

}  // namespace

engine::GameObject* ObjectPooler::Spawn(PooledObjectList& pooledObjects, std::string_view poolId,
                                        engine::Vector3 position, float rotation, engine::Transform* parent) const {
    // GetPoolIndex answers 0 for an unknown key, which is also the index of the first pool.
    // Without this check a misspelt key would get a copy from that pool.
    if (!IsPoolerExist(poolId)) return nullptr;
    const int poolIndex = GetPoolIndex(poolId);
    if (engine::GameObject* reused = GetPool(pooledObjects, poolIndex)) {
        // Activated before it is moved, so its enable handlers still see the old place.
        reused->SetActive(true);
        Place(reused, position, rotation);
        if (parent != nullptr) reused->transform()->SetParent(parent, false);
        return reused;
    }
    engine::GameObject* created = CreateNewPool(pooledObjects, poolIndex);
    if (created != nullptr) Place(created, position, rotation);
    return created;
}

bool ObjectPooler::IsPoolerExist(std::string_view poolId) const {
    for (const Pool& pool : pools) {
        if (pool.id == poolId) return true;
    }
    return false;
}

int ObjectPooler::GetPoolIndex(std::string_view poolId) const {
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (pools[i].id == poolId) return static_cast<int>(i);
    }
    // An asset without pools gets no error line; its 0 is then out of range, so FindPool turns it
    // into null.
    if (!pools.empty()) {
        engine::Log::Error("There's no pool named \"{}\"! Check the spelling or add a new pool with that name.",
                           poolId);
    }
    return 0;
}

engine::GameObject* ObjectPooler::GetPool(PooledObjectList& pooledObjects, int poolIndex) const {
    const Pool* pool = FindPool(poolIndex);
    return pool != nullptr ? pooledObjects.FirstFree(pool->id) : nullptr;
}

engine::GameObject* ObjectPooler::CreateNewPool(PooledObjectList& pooledObjects, int poolIndex) const {
    const Pool* pool = FindPool(poolIndex);
    // Leaving here, before anything is made, keeps the list unchanged after a failed request.
    if (pool == nullptr || pool->templateObject.empty() || !engine::Templates::Has(pool->templateObject))
        return nullptr;
    engine::GameObject* copy = engine::Templates::Instantiate(pool->templateObject);
    if (copy == nullptr) return nullptr;
    // The Pooler has to be in place before Add, which looks it up to connect the copy to the list.
    // A copy without one would be appended but never found by FirstFree.
    if (copy->GetComponent<Pooler>() == nullptr) copy->AddComponent<Pooler>()->id = pool->id;
    pooledObjects.Add(copy);
    return copy;
}

void ObjectPooler::ClearPooledObjects(PooledObjectList& pooledObjects) { pooledObjects.Clear(); }

void ObjectPooler::BackToPools(PooledObjectList& pooledObjects) {
    // A copy's OnDisable may spawn another, and adding to the list may tidy it: walk a
    // snapshot of the copies instead of the list's positions.
    std::vector<engine::Ref<engine::GameObject>> copies;
    copies.reserve(pooledObjects.size());
    for (std::size_t i = 0; i < pooledObjects.size(); ++i) copies.emplace_back(pooledObjects[i]);
    // Deactivating one copy can run handlers that destroy a later one, so each Ref is resolved
    // just before use.
    for (const engine::Ref<engine::GameObject>& copy : copies)
        if (engine::GameObject* live = copy.Get()) live->SetActive(false);
}

std::map<std::string, std::string> ObjectPooler::GetPoolIds() const {
    std::map<std::string, std::string> ids;
    for (const Pool& pool : pools) {
        // With a repeated key emplace keeps the first entry, in line with the first match in
        // GetPoolIndex. A category id that is not found leaves the part before the slash empty, as
        // in "/Unit 00".
        if (!pool.id.empty()) ids.emplace(pool.id, GetCategoryName(pool.category) + "/" + pool.poolName);
    }
    return ids;
}

std::string ObjectPooler::GetCategoryName(std::string_view categoryId) const {
    for (const PoolerCategory& category : categories) {
        if (category.id == categoryId) return category.name;
    }
    return "";
}

// The result points into pools, so it holds only until that vector is changed.
const Pool* ObjectPooler::FindPool(int poolIndex) const {
    if (poolIndex < 0 || static_cast<std::size_t>(poolIndex) >= pools.size()) return nullptr;
    return &pools[static_cast<std::size_t>(poolIndex)];
}

}  // namespace Corvane::Vessik
