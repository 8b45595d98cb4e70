/*
 * Answers time queries from a single Clock owned by the current Runtime. BeginFrame advances that
 * clock, and SetInFixedStep only switches what deltaTime reports, leaving the stored frame delta
 * untouched.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {
namespace {
Time::Clock& Now() { return Runtime::Current().clock(); }
}  // namespace

// Fixed steps are already counted in scaled time, so a step is 0.02 s of game time.
float Time::deltaTime() {
    const Clock& clock = Now();
    return clock.inFixedStep ? kFixedDeltaTime : clock.deltaTime;
}
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
double Time::time() { return Now().time; }
double Time::unscaledTime() { return Now().unscaledTime; }
float Time::timeScale() { return Now().timeScale; }
void Time::SetTimeScale(float scale) { Now().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return Now().frameCount; }
bool Time::inFixedTimeStep() { return Now().inFixedStep; }

void Time::BeginFrame(double unscaledSeconds) {
    Clock& clock = Now();
    clock.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    // With 0.016 s and a scale of 0.5, deltaTime is 0.008; at scale 0, time stands still while
    // unscaledTime runs on. A scale set mid-frame takes effect at the next BeginFrame.
    clock.deltaTime = static_cast<float>(unscaledSeconds * clock.timeScale);
    clock.unscaledTime += unscaledSeconds;
    clock.time += unscaledSeconds * clock.timeScale;
    ++clock.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep) { Now().inFixedStep = inFixedStep; }

}  // namespace engine
