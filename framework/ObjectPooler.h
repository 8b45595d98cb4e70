#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/Pool.h"
#include "framework/PooledObjectList.h"
#include "framework/PoolerCategory.h"
#include "framework/PoolerTarget.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Vessik {

// An authored pooler asset: the pools of one target. The manager keeps the copies; the
// asset knows how to find a free one of a key and how to make another.
class ObjectPooler {
public:
    std::string id;
    PoolerTarget target = PoolerTarget::NONE;
    std::vector<PoolerCategory> categories;
    std::vector<Pool> pools;

    // The first free copy of that key, activated and placed; or a new copy when all are in
    // use. Null when no pool has the key or the pool's template is missing.
    engine::GameObject* Spawn(PooledObjectList& pooledObjects, std::string_view poolId, engine::Vector3 position,
                              float rotation, engine::Transform* parent) const;
    bool IsPoolerExist(std::string_view poolId) const;
    // The index of the first pool with that key; 0, with an error line, when there is none.
    int GetPoolIndex(std::string_view poolId) const;
    // The first copy in list order that belongs to that pool and is not active in the scene.
    engine::GameObject* GetPool(PooledObjectList& pooledObjects, int poolIndex) const;
    // Makes one more copy of the pool's template and appends it; null when the template is
    // missing.
    engine::GameObject* CreateNewPool(PooledObjectList& pooledObjects, int poolIndex) const;
    // Forgets every copy; the copies themselves are left as they are.
    static void ClearPooledObjects(PooledObjectList& pooledObjects);
    // Deactivates every copy that still exists, which gives them all back at once.
    static void BackToPools(PooledObjectList& pooledObjects);
    // Each non-empty key with "category name/pool name", for the key picker.
    std::map<std::string, std::string> GetPoolIds() const;
    // The name of the category with that id; "" when there is none.
    std::string GetCategoryName(std::string_view categoryId) const;

private:
    const Pool* FindPool(int poolIndex) const;
};

}  // namespace Corvane::Vessik
