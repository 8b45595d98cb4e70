#pragma once

#include "engine/core/EnumNames.h"
#include "engine/fsm/StateMachineCore.h"

#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

// A finite-state machine over an enumeration, for components whose behaviour depends on
// the state they are in. The owner gives each state its handlers and calls Update from
// its own Update and FixedUpdate from its own FixedUpdate; the machine runs the current
// state's handlers. It starts in no state: the first ChangeState only enters.
//   m_fsm.SetHandlers(ChickenState::Idle, {.update = [this] { IdleUpdate(); }});
//   m_fsm.ChangeState(ChickenState::Idle);
// A handler may change the state; the rest of that handler still runs afterwards.
template <typename E>
requires std::is_enum_v<E>
class StateMachine {
public:
    void SetHandlers(E state, StateHandlers handlers) { m_core.SetHandlers(ToInt(state), std::move(handlers)); }

    // Exit the current state, enter the new one. Asking for the current state does
    // nothing unless reentry is Restart.
    void ChangeState(E state, Reentry reentry = Reentry::Ignore) { m_core.ChangeState(ToInt(state), reentry); }

    // Empty until the first ChangeState.
    std::optional<E> CurrentState() const {
        const std::optional<int> current = m_core.CurrentState();
        if (!current) return std::nullopt;
        return static_cast<E>(*current);
    }
    bool IsInState(E state) const { return CurrentState() == state; }
    // The enumerator's name (see EnumNames); empty before the first ChangeState.
    std::string_view CurrentStateName() const {
        const std::optional<E> current = CurrentState();
        return current ? EnumName(*current) : std::string_view{};
    }

    void Update() { m_core.Update(); }
    void FixedUpdate() { m_core.FixedUpdate(); }

private:
    static int ToInt(E state) { return static_cast<int>(state); }

    StateMachineCore m_core;
};

}  // namespace engine
