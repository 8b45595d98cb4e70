#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane::Vessik {

class Pooler;

// The copies of one pooler target in creation order, with an index of the copies that may
// be free, kept per pooler id. A copy is free when it still exists, carries its Pooler and
// is not active in the scene; its Pooler reports every enable and disable, so finding the
// first free copy of a key never walks the copies in use.
class PooledObjectList {
public:
    // Copies destroyed outside the pool (with their scene, say) leave entries behind; once
    // the list has doubled since it was last tidied, they are dropped before the next copy
    // is added, so a long session's list stays as long as the copies it really has.
    static constexpr std::size_t kFirstCompaction = 64;

    PooledObjectList();
    ~PooledObjectList();
    PooledObjectList(PooledObjectList&&) noexcept = default;
    PooledObjectList& operator=(PooledObjectList&&) noexcept = default;
    PooledObjectList(const PooledObjectList&) = delete;
    PooledObjectList& operator=(const PooledObjectList&) = delete;

    std::size_t size() const;
    // The copy at that position; null once it has been destroyed (until the list drops it).
    engine::GameObject* operator[](std::size_t index) const;

    // Appends a copy; its first Pooler (if any) reports to this list from now on.
    void Add(engine::GameObject* copy);
    // Forgets every copy without touching them.
    void Clear();
    // The first copy in list order whose Pooler has that id and that is not active in the
    // scene; null when there is none.
    engine::GameObject* FirstFree(std::string_view poolerId);

private:
    friend class Pooler;

    struct Entry {
        engine::Ref<engine::GameObject> object;
        engine::Ref<Pooler> pooler;
        // The key under which the entry is filed as free; empty when it is not.
        std::string filedAs;
        bool filed = false;
    };

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    struct State {
        std::vector<Entry> entries;
        std::size_t compactAt = kFirstCompaction;
        // Positions of the copies that may be free, per pooler id, in list order.
        std::unordered_map<std::string, std::set<std::size_t>, KeyHash, std::equal_to<>> free;

        // Drops the entries of destroyed copies, keeping the others in order.
        void DropDestroyed();
        void Refresh(std::size_t index);
        void File(std::size_t index, const std::string& key);
        void Unfile(std::size_t index);
    };

    std::shared_ptr<State> m_state;
};

}  // namespace Corvane::Vessik
