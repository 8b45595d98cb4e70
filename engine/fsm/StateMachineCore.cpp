/*
 * Keeps a set of handlers for each integer state and runs those of the current state. Change
 * requests pass through a queue that one loop drains, so a change asked for by an enter or exit
 * handler never nests inside the running one. Handlers are looked up again for each call, and a
 * state without any is still entered and simply does nothing.
 */
#include "engine/fsm/StateMachineCore.h"

#include "engine/core/Log.h"

namespace engine {

void StateMachineCore::SetHandlers(int state, StateHandlers handlers) {
    std::unique_ptr<StateHandlers>* slot = nullptr;
    if (state >= 0 && state < kFlatStates) {
        if (m_flat.size() <= static_cast<std::size_t>(state)) m_flat.resize(static_cast<std::size_t>(state) + 1);
        slot = &m_flat[static_cast<std::size_t>(state)];
    } else {
        slot = &m_other[state];
    }
    // Moving the pointer leaves the handler set at its heap address, so a std::function that is
    // executing right now is not destroyed under itself.
    if (m_running > 0 && *slot) m_retired.push_back(std::move(*slot));
    *slot = std::make_unique<StateHandlers>(std::move(handlers));
}

const StateHandlers* StateMachineCore::Find(int state) const {
    if (state >= 0 && state < kFlatStates)
        return static_cast<std::size_t>(state) < m_flat.size() ? m_flat[static_cast<std::size_t>(state)].get()
                                                               : nullptr;
    const auto found = m_other.find(state);
    return found == m_other.end() ? nullptr : found->second.get();
}

void StateMachineCore::ChangeState(int state, Reentry reentry) {
    m_pending.push_back({state, reentry});
    // The loop further up the stack picks the request up. In an update handler the flag is clear,
    // so there the change completes before ChangeState returns.
    if (m_transitioning) return;
    m_transitioning = true;
    int chained = 0;
    while (!m_pending.empty()) {
        // Requests 1 to 64 run; the 65th is dropped with the rest of the queue, and the machine
        // stays where the 64th left it.
        if (++chained > kMaximumChainedChanges) {
            Log::Error(
                "State machine: more than {} state changes in a row from enter/exit handlers; the rest are dropped",
                kMaximumChainedChanges);
            m_pending.clear();
            break;
        }
        const Request request = m_pending.front();
        m_pending.pop_front();
        Transition(request);
    }
    m_transitioning = false;
}

void StateMachineCore::Update() {
    if (m_current) Run(&StateHandlers::update, *m_current);
}

void StateMachineCore::FixedUpdate() {
    if (m_current) Run(&StateHandlers::fixedUpdate, *m_current);
}

void StateMachineCore::Transition(const Request& request) {
    if (m_current == request.state && request.reentry == Reentry::Ignore) return;
    if (m_current) Run(&StateHandlers::exit, *m_current);
    // Assigned between the two handlers, so exit still reads the old state and enter the new one.
    m_current = request.state;
    Run(&StateHandlers::enter, request.state);
}

// A handler may replace the handlers of its own state while it runs: the replaced set is
// kept alive until no handler is running.
void StateMachineCore::Run(std::function<void()> StateHandlers::*handler, int state) {
    const StateHandlers* handlers = Find(state);
    if (handlers == nullptr || !(handlers->*handler)) return;
    ++m_running;
    (handlers->*handler)();
    if (--m_running == 0) m_retired.clear();
}

}  // namespace engine
