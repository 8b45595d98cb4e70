#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeField.h"

#include <functional>

namespace Corvane {

// A one-shot delayed call run as a routine on a host behaviour:
//   Timer::Schedule(this, 0.5f, [this] { ShowReward(); }, {}, true);
class Timer {
public:
    // The host of the last scheduled call; null once it is destroyed, and in a fresh Runtime.
    static inline engine::RuntimeInstanceField<Timer, engine::Behaviour> behaviour;

    // Calls beforeTask at once, then task after delay seconds of game time (of real time
    // when unscaleTime, so it also runs while the game is paused). The call ends with its
    // host: nothing runs when the host is missing or inactive.
    static engine::RoutineHandle Schedule(engine::Behaviour* host, float delay, std::function<void()> task,
                                          std::function<void()> beforeTask = {}, bool unscaleTime = false);
};

}  // namespace Corvane
