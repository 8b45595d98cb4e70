/*
 * Offers animation calls that leave their targets unchanged: they return at once and invoke none
 * of the callbacks passed in, so a caller can't wait on one to continue. ScaleBlinkLoop is the
 * exception in that it runs over time, as a coroutine that repeats a wait.
 */
#include "ui/TweenUltis.h"

namespace Corvane::Brasswing {

void TweenUltis::LineMoveInOut(engine::RectTransform* rect, engine::Vector2, float, bool, const Callback&,
                               const Callback&) {
    if (rect == nullptr) return;
}

// The loop has no exit of its own, so it lasts until whoever runs the routine stops it. The
// transform and both scales are not read.
engine::Routine TweenUltis::ScaleBlinkLoop(engine::Transform*, engine::Vector3, engine::Vector3, float time, float rate,
                                           bool ignoreTimescale) {
    // A negative or broken length waits a frame, so the loop never spins within one.
    const float blink = 2.0f * time + rate;
    // A time of 0.25 and a rate of 0.5 give a wait of 1 second. The comparison is false for NaN as
    // well, so that also becomes 0 and takes the one-frame branch.
    const float wait = blink > 0.0f ? blink : 0.0f;
    while (true) {
        if (wait <= 0.0f)
            co_await engine::WaitForNextFrame{};
        else if (ignoreTimescale)
            co_await engine::WaitForSecondsRealtime{wait};
        else
            co_await engine::WaitForSeconds{wait};
    }
}

void TweenUltis::ScaleBlink(engine::Transform* trans, engine::Vector3, engine::Vector3, float, bool) {
    if (trans == nullptr) return;
}

void TweenUltis::ScaleAnim(engine::Transform* trans, engine::Vector3, engine::Vector3, float, const Callback&, bool) {
    if (trans == nullptr) return;
}

void TweenUltis::FillAmountAnim(engine::Image* img, float, float, const Callback&) {
    if (img == nullptr) return;
}

void TweenUltis::CanvasGroup_Fade(engine::CanvasGroup*, float, float, float, bool) {}

void TweenUltis::Image_Fade(engine::Image*, float, float, float, bool) {}

void TweenUltis::Text_Fade(engine::Text*, float, float, float, bool, const Callback&) {}

void TweenUltis::RotScale(engine::Transform*, engine::Vector3, float, float, bool, const Callback&) {}

void TweenUltis::FxMergeTwo(engine::Vector3, engine::Transform*, engine::Transform*, float, const Callback&) {}

void TweenUltis::KillAllTweens() {}

void TweenUltis::KillTween(engine::Component*) {}

}  // namespace Corvane::Brasswing
