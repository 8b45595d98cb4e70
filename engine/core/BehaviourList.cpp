/*
 * Keeps behaviours sorted by creation sequence while letting them join and leave in the middle of
 * a walk. During a walk, removal empties an entry and addition goes to a waiting list, so the
 * indices that ForEach uses stay valid. WalkScope counts nested walks, and the outermost one calls
 * Settle at both ends to apply what was put off.
 */
#include "engine/core/BehaviourList.h"

#include "engine/core/Behaviour.h"

#include <algorithm>

namespace engine {

BehaviourList::WalkScope::WalkScope(BehaviourList& list) : m_list(list) {
    // Only the outermost walk may settle, because moving entries under a walk in progress would
    // make it skip or repeat members.
    if (m_list.m_walks == 0) m_list.Settle();
    ++m_list.m_walks;
}

BehaviourList::WalkScope::~WalkScope() {
    if (--m_list.m_walks == 0) m_list.Settle();
}

// Entries stay sorted by creation sequence, holes included.
std::vector<BehaviourList::Entry>::iterator BehaviourList::Find(std::uint64_t sequence) {
    return std::lower_bound(m_entries.begin(), m_entries.end(), sequence,
                            [](const Entry& entry, std::uint64_t value) { return entry.sequence < value; });
}

std::vector<BehaviourList::Entry>::const_iterator BehaviourList::Find(std::uint64_t sequence) const {
    return std::lower_bound(m_entries.begin(), m_entries.end(), sequence,
                            [](const Entry& entry, std::uint64_t value) { return entry.sequence < value; });
}

void BehaviourList::Add(Behaviour* behaviour) {
    if (Contains(behaviour)) return;
    // Inserting an older behaviour now would shift later entries, and the walk could visit one
    // twice.
    if (m_walks > 0)
        m_waiting.push_back(behaviour);
    else
        Insert(behaviour);
}

void BehaviourList::Insert(Behaviour* behaviour) {
    const std::uint64_t sequence = behaviour->m_sequence;
    // New behaviours are the newest: appending is the common case.
    if (m_entries.empty() || m_entries.back().sequence < sequence) {
        m_entries.push_back({sequence, behaviour});
        return;
    }
    const auto place = Find(sequence);
    if (place != m_entries.end() && place->sequence == sequence) {
        // The behaviour left and came back before its hole was closed, so it takes its old place
        // again.
        if (place->behaviour == nullptr) --m_holes;
        place->behaviour = behaviour;
        return;
    }
    // An older behaviour rejoins in the middle: sequence 3 goes between 2 and 5.
    m_entries.insert(place, {sequence, behaviour});
}

void BehaviourList::Remove(const Behaviour* behaviour) {
    // Add keeps a member either waiting or in the entries, never both, so a waiting one needs no
    // further search.
    if (std::erase(m_waiting, behaviour) > 0) return;
    const auto found = Find(behaviour->m_sequence);
    if (found == m_entries.end() || found->behaviour != behaviour) return;
    found->behaviour = nullptr;
    // Outside a walk, a list of 5 entries settles at its third hole, since 3 * 2 > 5.
    ++m_holes;
    // A list that is never walked (no behaviour of it updates) would otherwise keep a hole
    // for every behaviour that ever joined it: close them once they are half the list.
    if (m_walks == 0 && m_holes * 2 > m_entries.size()) Settle();
}

bool BehaviourList::Contains(const Behaviour* behaviour) const {
    const auto found = Find(behaviour->m_sequence);
    if (found != m_entries.end() && found->behaviour == behaviour) return true;
    // A behaviour removed and added again during one walk has a hole among the entries and is
    // found only here.
    return std::find(m_waiting.begin(), m_waiting.end(), behaviour) != m_waiting.end();
}

std::vector<Behaviour*> BehaviourList::Members() const {
    std::vector<Behaviour*> members;
    members.reserve(size());
    for (const Entry& entry : m_entries) {
        if (entry.behaviour != nullptr) members.push_back(entry.behaviour);
    }
    for (Behaviour* waiting : m_waiting) members.push_back(waiting);
    // Waiting behaviours may be older than some entries, so appending them alone would break the
    // order.
    std::sort(members.begin(), members.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->m_sequence < b->m_sequence; });
    return members;
}

void BehaviourList::Clear() {
    m_entries.clear();
    m_waiting.clear();
    m_holes = 0;
}

// Closes the holes and lets the waiting behaviours in, outside any walk.
void BehaviourList::Settle() {
    if (m_holes > 0) {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.behaviour == nullptr; });
        m_holes = 0;
    }
    const std::vector<Behaviour*> waiting = std::move(m_waiting);
    m_waiting.clear();
    // Insert can be called directly, as Add has already turned duplicates away.
    for (Behaviour* behaviour : waiting) Insert(behaviour);
}

}  // namespace engine
