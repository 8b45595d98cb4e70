#pragma once

namespace Corvane::ActionEventDispatcher {

// A component that listens to dispatcher events: it makes its callbacks, keeps them in
// fields, registers them when enabled or started, and removes equal ones when disabled.
class IActionEventDispatcher {
public:
    virtual ~IActionEventDispatcher() = default;
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;
};

}  // namespace Corvane::ActionEventDispatcher
