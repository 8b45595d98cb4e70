#pragma once

namespace engine {

class InputState;

// Where input comes from: the SDL event queue in a window, a script in tests and headless
// runs. The input system asks its source once per frame, before any behaviour runs.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Reports everything that happened since the last poll as events on state.
    virtual void Poll(InputState& state) = 0;
};

}  // namespace engine
