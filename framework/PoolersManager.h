#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/ObjectPooler.h"
#include "framework/Pool.h"
#include "framework/PooledObjectList.h"
#include "framework/PoolerTarget.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Vessik {

// Hands out copies of authored templates by key instead of creating and destroying
// objects during play. It pre-creates each pool's copies when it wakes up; a copy is back
// in its pool as soon as it is deactivated, there is no other way to return it:
//   auto* coin = PoolersManager::Ins()->Spawn(PoolerTarget::NONE, "coin", position);
//   ...
//   coin->SetActive(false);
// A user must never destroy a pooled copy.
class PoolersManager : public Singleton<PoolersManager> {
public:
    struct PoolerItem {
        PoolerTarget target = PoolerTarget::NONE;
        // Every copy made for that target: the pre-created ones, then those made on demand.
        PooledObjectList pooledObjects;
    };

    // When true, every copy handed out survives scene loads.
    bool dontDestroyOnloadPool = false;
    // The pooler assets, each with a target of its own; set before the manager wakes up.
    std::vector<std::shared_ptr<ObjectPooler>> objectPoolers;

    // Registers as the one instance, then pre-creates the copies of every pool.
    void Awake() override;

    // An active copy of the key's template at that local position and rotation, under
    // parent when given; null (with a warning) when no pool of the target can give one.
    engine::GameObject* Spawn(PoolerTarget target, std::string_view poolId, engine::Vector3 position,
                              float rotation = 0.0f, engine::Transform* parent = nullptr);
    // The template name of that key; empty (with a warning) when there is none.
    std::string GetTemplate(PoolerTarget target, std::string_view poolId) const;
    // Forgets the copies of the target; later requests make new ones.
    void Clear(PoolerTarget target);
    void ClearAll();
    // Deactivates every copy, returning them all to their pools.
    void RollBackAllToPools();

    static std::vector<std::shared_ptr<ObjectPooler>> GetPoolers(
        const std::vector<std::shared_ptr<ObjectPooler>>& poolers, PoolerTarget target);
    // The copies of the first item with that target; null when there is none.
    PooledObjectList* GetPooleds(PoolerTarget target);
    // The template of the first pool with that key; empty when there is none.
    static std::string GetPoolTemplate(const std::vector<Pool>& pools, std::string_view poolId);

    const std::vector<PoolerItem>& poolerItems() const { return m_poolerItems; }

private:
    void Init();
    void PoolsInitialize(const Pool& pool, PoolerItem& item);
    static void WarnNoPooler(PoolerTarget target);
    static void WarnNoKey(PoolerTarget target);

    std::vector<PoolerItem> m_poolerItems;
};

}  // namespace Corvane::Vessik
