#include "engine/fsm/StateMachineCore.h"

#include "engine/core/Log.h"

namespace engine {

void StateMachineCore::SetHandlers(int state, StateHandlers handlers) { m_handlers[state] = std::move(handlers); }

void StateMachineCore::ChangeState(int state, Reentry reentry) {
    m_pending.push_back({state, reentry});
    if (m_transitioning) return;
    m_transitioning = true;
    int chained = 0;
    while (!m_pending.empty()) {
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
    m_current = request.state;
    Run(&StateHandlers::enter, request.state);
}

// Copies the handler first: it may replace the handlers of its own state while it runs.
void StateMachineCore::Run(std::function<void()> StateHandlers::*handler, int state) {
    const auto found = m_handlers.find(state);
    if (found == m_handlers.end()) return;
    const std::function<void()> call = found->second.*handler;
    if (call) call();
}

}  // namespace engine
