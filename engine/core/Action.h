#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A callback that knows what it calls, so that a freshly made callback can find and remove
// an equal one that was registered earlier. Two Actions are equal when they call the same
// member function on the same receiver (Bind), the same free function, or when one is a
// copy of the other (a lambda wrapped once and copied). A bound engine object that has been
// destroyed is no longer called, so a listener that never removed itself is skipped.
template <typename... Args>
class Action {
public:
    Action() = default;

    // Wraps a lambda or any callable; only copies of this Action compare equal to it.
    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                      !std::is_same_v<std::decay_t<F>, Action> &&
                                                      !std::is_pointer_v<std::decay_t<F>>>>
    Action(F&& callable)  // NOLINT: callbacks are passed as lambdas everywhere
        : m_call(std::forward<F>(callable)), m_identity(std::make_shared<char>(0)) {}

    // A free function: equal to any Action made from the same function.
    Action(void (*function)(Args...))  // NOLINT
        : m_call(function), m_handler(reinterpret_cast<const void*>(function)) {}

    // A member function on a receiver: equal to any Action binding the same pair.
    template <auto Method, typename Receiver>
    static Action Bind(Receiver* receiver) {
        Action action;
        action.m_call = [receiver](Args... args) { (receiver->*Method)(std::forward<Args>(args)...); };
        action.m_receiver = receiver;
        action.m_handler = &HandlerKey<Method>::key;
        if constexpr (std::is_base_of_v<Object, Receiver>) action.m_receiverLife = receiver->LifeToken();
        return action;
    }

    explicit operator bool() const { return static_cast<bool>(m_call); }
    void operator()(Args... args) const {
        if (m_call && (!m_receiverLife || m_receiverLife->alive)) m_call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Action& a, const Action& b) {
        if (a.m_identity || b.m_identity) return a.m_identity == b.m_identity;
        return a.m_handler == b.m_handler && a.m_receiver == b.m_receiver && a.m_handler != nullptr;
    }

private:
    template <auto Method>
    struct HandlerKey {
        static inline const char key = 0;
    };

    std::function<void(Args...)> m_call;
    const void* m_receiver = nullptr;
    const void* m_handler = nullptr;
    std::shared_ptr<char> m_identity;
    std::shared_ptr<detail::LifeToken> m_receiverLife;
};

}  // namespace engine
