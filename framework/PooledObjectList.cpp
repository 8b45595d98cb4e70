/*
 * Keeps pooled copies in creation order, with an index per id of the positions that may be free.
 * Add gives a copy's Pooler a weak link to the shared state and its position there; the Pooler
 * then reports changes through Refresh and Unfile. FirstFree reads just the candidates of one id
 * and checks them again before handing one out. Entries, index and Poolers are tied together by
 * position, so code that moves entries must renumber the rest.
 */
#include "framework/PooledObjectList.h"

#include "framework/Pooler.h"

#include <algorithm>

namespace Corvane::Vessik {

// The state is held on the heap, so moving the list leaves the Poolers' weak links valid, and
// destroying it makes them expire.
PooledObjectList::PooledObjectList() : m_state(std::make_shared<State>()) {}

PooledObjectList::~PooledObjectList() = default;

// A list that has been moved from has no state and counts as empty; the other methods need a
// state.
std::size_t PooledObjectList::size() const { return m_state ? m_state->entries.size() : 0; }

engine::GameObject* PooledObjectList::operator[](std::size_t index) const {
    return m_state->entries[index].object.Get();
}

void PooledObjectList::Add(engine::GameObject* copy) {
    // Tidying renumbers the entries, so it has to happen before the new index is taken.
    if (m_state->entries.size() >= m_state->compactAt) m_state->DropDestroyed();
    Pooler* pooler = copy->GetComponent<Pooler>();
    const std::size_t index = m_state->entries.size();
    m_state->entries.push_back(Entry{copy, pooler, {}, false});
    if (pooler == nullptr) return;
    pooler->m_list = m_state;
    pooler->m_index = index;
    // A copy that is already inactive is filed now, since no disable report will follow for it.
    m_state->Refresh(index);
}

void PooledObjectList::Clear() {
    for (const Entry& entry : m_state->entries) {
        Pooler* pooler = entry.pooler.Get();
        // A Pooler that has since joined another list keeps its link to that one.
        if (pooler != nullptr && pooler->m_list.lock() == m_state) pooler->m_list.reset();
    }
    m_state->entries.clear();
    m_state->free.clear();
}

engine::GameObject* PooledObjectList::FirstFree(std::string_view poolerId) {
    const auto found = m_state->free.find(poolerId);
    if (found == m_state->free.end()) return nullptr;
    std::set<std::size_t>& candidates = found->second;
    // The set is ordered, so the lowest position, and with it the oldest copy, is tried first.
    for (auto position = candidates.begin(); position != candidates.end();) {
        const std::size_t index = *position;
        Entry& entry = m_state->entries[index];
        engine::GameObject* copy = entry.object.Get();
        const Pooler* pooler = entry.pooler.Get();
        const bool renamed = pooler != nullptr && pooler->id != poolerId;
        // A Pooler switched off by hand cannot report its object's activation, so such a
        // copy stays a candidate and is checked here instead.
        const bool inUse = copy != nullptr && pooler != nullptr && copy->activeInHierarchy();
        if (inUse && !pooler->enabled()) {
            ++position;
            continue;
        }
        if (copy == nullptr || pooler == nullptr || renamed || inUse) {
            entry.filed = false;
            position = candidates.erase(position);
            // Refiling may add a key to the map. A rehash keeps references to its elements valid,
            // so candidates and position can still be used.
            if (renamed) m_state->Refresh(index);
            continue;
        }
        return copy;
    }
    return nullptr;
}

void PooledObjectList::State::DropDestroyed() {
    std::vector<Entry> kept;
    kept.reserve(entries.size());
    for (Entry& entry : entries)
        if (entry.object) kept.push_back(std::move(entry));
    entries = std::move(kept);
    free.clear();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        // Without this reset File would see an unchanged key and return early, leaving the copy
        // out of the emptied index.
        entry.filed = false;
        Pooler* pooler = entry.pooler.Get();
        // A Pooler that reports to another list keeps its place there.
        if (pooler != nullptr && pooler->m_list.lock().get() == this) pooler->m_index = index;
        Refresh(index);
    }
    // With 40 entries left the next tidying waits for 80; with 10 left it waits for 64.
    compactAt = std::max(kFirstCompaction, 2 * entries.size());
}

void PooledObjectList::State::Refresh(std::size_t index) {
    const Entry& entry = entries[index];
    const engine::GameObject* copy = entry.object.Get();
    const Pooler* pooler = entry.pooler.Get();
    if (copy == nullptr || pooler == nullptr) {
        Unfile(index);
        return;
    }
    if (!copy->activeInHierarchy() || !pooler->enabled())
        File(index, pooler->id);
    else
        Unfile(index);
}

void PooledObjectList::State::File(std::size_t index, const std::string& key) {
    Entry& entry = entries[index];
    // A changed key falls through, so the entry leaves its old set before it joins the new one.
    if (entry.filed && entry.filedAs == key) return;
    Unfile(index);
    free[key].insert(index);
    entry.filed = true;
    entry.filedAs = key;
}

void PooledObjectList::State::Unfile(std::size_t index) {
    Entry& entry = entries[index];
    if (!entry.filed) return;
    const auto found = free.find(entry.filedAs);
    if (found != free.end()) found->second.erase(index);
    entry.filed = false;
}

}  // namespace Corvane::Vessik
