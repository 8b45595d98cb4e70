#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to an engine object. It tests empty once the object has been destroyed,
// so code that keeps a target, a singleton or the current dialog never touches a dead one.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads naturally
    Ref(T* object) {        // NOLINT: taking a handle from a live pointer is the common case
        if (object != nullptr) {
            m_life = object->LifeToken();
            m_object = object;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const { return (m_life && m_life->alive) ? m_object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        m_life.reset();
        m_object = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<detail::LifeToken> m_life;
    T* m_object = nullptr;
};

}  // namespace engine
