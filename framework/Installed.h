#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <type_traits>

namespace Corvane {

// The implementation of a small interface that a lower layer needs from a higher one (the
// board for the catalog, the shield for the game flow), installed by the scene that owns
// it. An implementation that is an engine object is held by a weak handle, so one destroyed
// with its scene counts as absent instead of dangling; any other implementation must
// outlive the holder or be removed first.
template <typename Interface>
class Installed {
public:
    template <typename Implementation>
    void Install(Implementation* implementation) {
        m_implementation = implementation;
        if constexpr (std::is_base_of_v<engine::Object, Implementation>) {
            m_owner = implementation;
            m_tracked = implementation != nullptr;
        } else {
            m_owner.Reset();
            m_tracked = false;
        }
    }
    // Removes the implementation if it is still the installed one.
    void Remove(const Interface* implementation) {
        if (Get() == implementation) Install<Interface>(nullptr);
    }

    // The installed implementation, or nullptr when none is (or it has been destroyed).
    Interface* Get() const {
        if (m_tracked && !m_owner) return nullptr;
        return m_implementation;
    }
    explicit operator bool() const { return Get() != nullptr; }
    Interface* operator->() const { return Get(); }

private:
    Interface* m_implementation = nullptr;
    engine::Ref<engine::Object> m_owner;
    bool m_tracked = false;
};

}  // namespace Corvane
