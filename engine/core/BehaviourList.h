#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// Behaviours in creation order, walked in place: a behaviour removed during a walk leaves
// a hole that is closed after it, and one added during a walk joins when the walk ends.
// So a walk sees exactly the members it began with, less those removed meanwhile, without
// copying the list.
class BehaviourList {
public:
    void Add(Behaviour* behaviour);
    void Remove(const Behaviour* behaviour);
    bool Contains(const Behaviour* behaviour) const;
    std::vector<Behaviour*> Members() const;
    std::size_t size() const { return m_entries.size() - m_holes + m_waiting.size(); }
    // Places held, the holes of removed members included: never more than twice size()
    // plus one outside a walk.
    std::size_t Places() const { return m_entries.size() + m_waiting.size(); }
    void Clear();

    template <typename Visit>
    void ForEach(Visit&& visit) {
        const WalkScope walk(*this);
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Behaviour* behaviour = m_entries[i].behaviour) visit(behaviour);
        }
    }

private:
    struct Entry {
        std::uint64_t sequence;
        Behaviour* behaviour;  // null: removed during a walk
    };

    class WalkScope {
    public:
        explicit WalkScope(BehaviourList& list);
        ~WalkScope();
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        BehaviourList& m_list;
    };

    std::vector<Entry>::iterator Find(std::uint64_t sequence);
    std::vector<Entry>::const_iterator Find(std::uint64_t sequence) const;
    void Insert(Behaviour* behaviour);
    void Settle();

    std::vector<Entry> m_entries;
    std::vector<Behaviour*> m_waiting;
    std::size_t m_holes = 0;
    int m_walks = 0;
};

}  // namespace engine
