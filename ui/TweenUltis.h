#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Component;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane::Brasswing {

// The small animations the interface asks for (slides, blinks, fades, the merge flash).
// In this game they are deliberately still: each operation checks its target and returns,
// changing nothing on screen and calling no completion callback, so what the screens show
// never depends on an animation having run. ScaleBlinkLoop is the one with a duration: a
// routine that waits out one blink after another until its owner stops its routines.
class TweenUltis {
public:
    using Callback = std::function<void()>;

    static void LineMoveInOut(engine::RectTransform* rect, engine::Vector2 inPos, float time, bool ignoreTimescale,
                              const Callback& inComplete, const Callback& outComplete);
    static engine::Routine ScaleBlinkLoop(engine::Transform* trans, engine::Vector3 inScale, engine::Vector3 outScale,
                                          float time, float rate, bool ignoreTimescale);
    static void ScaleBlink(engine::Transform* trans, engine::Vector3 startScale, engine::Vector3 outScale, float time,
                           bool ignoreTimescale);
    static void ScaleAnim(engine::Transform* trans, engine::Vector3 startScale, engine::Vector3 outScale, float time,
                          const Callback& onCompleted, bool ignoreTimescale);
    static void FillAmountAnim(engine::Image* img, float amount, float time, const Callback& onCompleted);
    static void CanvasGroup_Fade(engine::CanvasGroup* group, float startVal, float endVal, float time,
                                 bool ignoreTimescale);
    static void Image_Fade(engine::Image* image, float startVal, float endVal, float time, bool ignoreTimescale);
    static void Text_Fade(engine::Text* text, float startVal, float endVal, float time, bool ignoreTimescale,
                          const Callback& onComplete);
    static void RotScale(engine::Transform* trans, engine::Vector3 scale, float rotZ, float time, bool ignoreTimescale,
                         const Callback& onComlete);
    static void FxMergeTwo(engine::Vector3 position, engine::Transform* tf1, engine::Transform* tf2, float duration,
                           const Callback& onCompleted);
    static void KillAllTweens();
    static void KillTween(engine::Component* component);
};

}  // namespace Corvane::Brasswing
