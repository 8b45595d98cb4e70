/*
 * Clears the previous frame's input before polling the source, so new events last until the next
 * poll.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace engine {

InputSystem::InputSystem(std::unique_ptr<InputSource> source) : m_source(std::move(source)) {}

void InputSystem::PollInput() {
    InputState& state = Input::State();
    state.BeginFrame();
    if (m_source) m_source->Poll(state);
}

}  // namespace engine
