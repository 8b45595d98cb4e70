#pragma once

#include "engine/core/Behaviour.h"
#include "framework/PooledObjectList.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Corvane::Vessik {

// Sits on every pooled copy and names the pool it belongs to. Being enabled and disabled
// with its object, it tells the pool when the copy is taken or given back.
class Pooler : public engine::Behaviour {
public:
    // The key of the pool the copy belongs to. Set before the copy joins a pool; a change
    // made later counts from the copy's next activation or deactivation.
    std::string id;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PooledObjectList;
    void ReportState();

    std::weak_ptr<PooledObjectList::State> m_list;
    std::size_t m_index = 0;
};

}  // namespace Corvane::Vessik
