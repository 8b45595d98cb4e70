#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// What one state does: on entering, every frame, every physics step, and on leaving. Any
// of them may be empty.
struct StateHandlers {
    std::function<void()> enter = {};
    std::function<void()> update = {};
    std::function<void()> fixedUpdate = {};
    std::function<void()> exit = {};
};

// What ChangeState does when asked for the state the machine is already in.
enum class Reentry {
    Ignore,   // nothing happens (the default)
    Restart,  // exit and enter the state again
};

// The untyped machine behind StateMachine<Enum>; states are plain integers here.
class StateMachineCore {
public:
    void SetHandlers(int state, StateHandlers handlers);
    // Runs the current state's exit handler, then the new state's enter handler. A change
    // requested from inside an exit or enter handler waits until the running change is
    // complete, then runs, in the order requested.
    void ChangeState(int state, Reentry reentry);
    std::optional<int> CurrentState() const { return m_current; }
    void Update();
    void FixedUpdate();

    // Longest chain of changes requested from enter/exit handlers before it is cut off as
    // a loop.
    static constexpr int kMaximumChainedChanges = 64;

private:
    struct Request {
        int state;
        Reentry reentry;
    };

    void Transition(const Request& request);
    void Run(std::function<void()> StateHandlers::*handler, int state);
    const StateHandlers* Find(int state) const;

    // Handlers by state: small non-negative states (every enumeration the game uses) in a
    // flat table, the few others in a map. Every unit and enemy runs its state each frame
    // and physics step, so this lookup is on the hot path.
    static constexpr int kFlatStates = 64;
    std::vector<std::unique_ptr<StateHandlers>> m_flat;
    std::unordered_map<int, std::unique_ptr<StateHandlers>> m_other;
    // Handlers replaced while a handler runs; freed when no handler is running, since the
    // running one may be among them.
    std::vector<std::unique_ptr<StateHandlers>> m_retired;
    int m_running = 0;
    std::optional<int> m_current;
    std::deque<Request> m_pending;
    bool m_transitioning = false;
};

}  // namespace engine
