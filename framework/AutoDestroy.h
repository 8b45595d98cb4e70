#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane {

// Ends its object by itself some time after it is enabled: deactivates it (a pooled copy
// thereby goes back to its pool) or destroys it.
class AutoDestroy : public engine::Behaviour {
public:
    // Deactivate instead of destroy.
    bool disableOnly = false;
    // Seconds of game time from the trigger to the end.
    float delay = 0.0f;
    // Enabling does not start the timer; something else calls DestroyTrigger.
    bool isOverride = false;

    AutoDestroy();

    void OnEnable() override;
    void OnDisable() override;

    // Starts the timer: DisableMe after delay, or the object's destruction after delay.
    void DestroyTrigger();
    void DisableMe();
};

}  // namespace Corvane
