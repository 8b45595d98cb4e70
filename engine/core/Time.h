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

    // The clock's state, owned by the Runtime.
    struct Clock {
        double time = 0.0;
        double unscaledTime = 0.0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        long frameCount = 0;
        bool inFixedStep = false;
    };
};

}  // namespace engine
