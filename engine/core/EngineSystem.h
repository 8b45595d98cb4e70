#pragma once

namespace engine {

// A runtime module with per-frame work of its own (input, physics, rendering, audio, web
// requests). The application calls each registered system at its place in the frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Start of the frame, before any behaviour runs.
    virtual void PollInput() {}
    // Once per fixed step, after every FixedUpdate.
    virtual void FixedStep(float stepSeconds) { (void)stepSeconds; }
    // After LateUpdate.
    virtual void Render() {}
    // After destructions and scene loads.
    virtual void EndOfFrame() {}
};

}  // namespace engine
