#pragma once

#include "engine/core/Action.h"

#include <algorithm>
#include <vector>

namespace engine {

// An ordered list of listeners held by the component that raises it. Invoke walks a
// snapshot, so listeners may add or remove listeners while it runs.
template <typename... Args>
class Event {
public:
    using Listener = Action<Args...>;

    void AddListener(Listener listener) { m_listeners.push_back(std::move(listener)); }

    // Removes the last listener equal to the given one; does nothing when there is none.
    void RemoveListener(const Listener& listener) {
        auto found = std::find(m_listeners.rbegin(), m_listeners.rend(), listener);
        if (found != m_listeners.rend()) m_listeners.erase(std::next(found).base());
    }

    void RemoveAllListeners() { m_listeners.clear(); }

    void Invoke(Args... args) const {
        // Most events have one listener or none: no list to copy for those.
        if (m_listeners.empty()) return;
        if (m_listeners.size() == 1) {
            const Listener only = m_listeners.front();
            only(args...);
            return;
        }
        const std::vector<Listener> snapshot = m_listeners;
        for (const Listener& listener : snapshot) listener(args...);
    }

    Event& operator+=(Listener listener) {
        AddListener(std::move(listener));
        return *this;
    }
    Event& operator-=(const Listener& listener) {
        RemoveListener(listener);
        return *this;
    }

    std::size_t Count() const { return m_listeners.size(); }
    bool Empty() const { return m_listeners.empty(); }

private:
    std::vector<Listener> m_listeners;
};

}  // namespace engine
