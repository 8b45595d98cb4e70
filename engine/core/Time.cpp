#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    long frameCount = 0;
    bool inFixedStep = false;
};
Clock g_clock;
}  // namespace

// Fixed steps are already counted in scaled time, so a step is 0.02 s of game time.
float Time::deltaTime() { return g_clock.inFixedStep ? kFixedDeltaTime : g_clock.deltaTime; }
float Time::unscaledDeltaTime() { return g_clock.unscaledDeltaTime; }
double Time::time() { return g_clock.time; }
double Time::unscaledTime() { return g_clock.unscaledTime; }
float Time::timeScale() { return g_clock.timeScale; }
void Time::SetTimeScale(float scale) { g_clock.timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return g_clock.frameCount; }
bool Time::inFixedTimeStep() { return g_clock.inFixedStep; }

void Time::BeginFrame(double unscaledSeconds) {
    g_clock.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    g_clock.deltaTime = static_cast<float>(unscaledSeconds * g_clock.timeScale);
    g_clock.unscaledTime += unscaledSeconds;
    g_clock.time += unscaledSeconds * g_clock.timeScale;
    ++g_clock.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep) { g_clock.inFixedStep = inFixedStep; }

void Time::Reset() { g_clock = Clock{}; }

}  // namespace engine
