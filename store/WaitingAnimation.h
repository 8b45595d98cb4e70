#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// The waiting overlay's text: "waiting.." growing to "waiting...." and back, every 0.7 s
// of real time, so it keeps moving while the game's time is stopped.
class WaitingAnimation : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.7f;

    engine::Ref<engine::Text> waitingTxt;
    engine::RoutineHandle animationRoutine;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Animate();
};
