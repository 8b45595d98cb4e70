#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace Corvane {

// A one-shot delayed call run as a routine on a host behaviour:
//   Timer::Schedule(this, 0.5f, [this] { ShowReward(); }, {}, true);
class Timer {
public:
    // The host of the last scheduled call.
    static inline engine::Ref<engine::Behaviour> behaviour;

    // Calls beforeTask at once, then task after delay seconds of game time (of real time
    // when unscaleTime, so it also runs while the game is paused). The call ends with its
    // host: nothing runs when the host is missing or inactive.
    static engine::RoutineHandle Schedule(engine::Behaviour* host, float delay, std::function<void()> task,
                                          std::function<void()> beforeTask = {}, bool unscaleTime = false);
};

}  // namespace Corvane
