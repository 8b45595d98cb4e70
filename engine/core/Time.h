#pragma once

namespace engine {

// Frame time, scaled and unscaled. The clock is advanced by the application once per frame;
// during FixedUpdate, deltaTime() reads the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the start (or the last Reset).
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    // Negative values are clamped to 0 (the game pauses with 0).
    static void SetTimeScale(float scale);
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static long frameCount();
    static bool inFixedTimeStep();

    static constexpr float kFixedDeltaTime = 0.02f;

    // Runtime-side controls.
    static void BeginFrame(double unscaledSeconds);
    static void SetInFixedStep(bool inFixedStep);
    static void Reset();
};

}  // namespace engine
