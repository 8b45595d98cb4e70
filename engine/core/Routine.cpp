/*
 * Turns each co_await in a routine into a Wait record in its promise, which the scheduler reads to
 * decide when to resume. The await_transform overloads run inside the coroutine, fill in that
 * record and suspend. A frame has one owner at a time: a Routine, a parent's wait, or whoever
 * called Release.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

Routine::promise_type::~promise_type() {
    // The child's promise does the same for its own child, so destroying the root frees the whole
    // chain.
    if (wait.child) wait.child.destroy();
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrowing gives access to the exception's type. The coroutine then reaches its final
        // suspend and counts as done, so an awaiting parent carries on.
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine stopped on an error: {}", error.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
    wait = Wait{Wait::Kind::NextFrame, 0.0, Time::frameCount(), {}, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds request) {
    // At time 10.0 a wait of 0.5 seconds is due at 10.5. The frame is stored too, so a wait of
    // zero seconds still lasts until a later frame.
    wait = Wait{Wait::Kind::ScaledUntil, Time::time() + request.seconds, Time::frameCount(), {}, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime request) {
    wait = Wait{Wait::Kind::RealUntil, Time::unscaledTime() + request.seconds, Time::frameCount(), {}, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil request) {
    wait = Wait{Wait::Kind::Until, 0.0, Time::frameCount(), std::move(request.condition), {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile request) {
    wait = Wait{Wait::Kind::While, 0.0, Time::frameCount(), std::move(request.condition), {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
    // Release empties the awaited Routine, so its destructor leaves the frame to this wait.
    wait = Wait{Wait::Kind::Child, 0.0, Time::frameCount(), {}, child.Release()};
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

}  // namespace engine
