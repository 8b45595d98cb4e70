/*
 * Cycles a text through its frames in a coroutine that lives from OnEnable to OnDisable.
 */
#include "store/WaitingAnimation.h"

#include "engine/ui/Text.h"

#include <array>

void WaitingAnimation::OnEnable() { animationRoutine = StartCoroutine(Animate()); }

void WaitingAnimation::OnDisable() {
    if (animationRoutine) StopCoroutine(animationRoutine);
    animationRoutine = {};
}

engine::Routine WaitingAnimation::Animate() {
    static constexpr std::array<const char*, 3> kFrames{"waiting..", "waiting...", "waiting...."};
    while (true) {
        for (const char* frame : kFrames) {
            // A missing text skips the update but not the wait below, without which this endless
            // loop would never yield.
            if (waitingTxt) waitingTxt->SetText(frame);
            co_await engine::WaitForSecondsRealtime{kStepSeconds};
        }
    }
}
