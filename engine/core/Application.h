#pragma once

#include <functional>
#include <vector>

namespace engine {

class EngineSystem;

// The frame loop. One frame, in order: input is polled; behaviours that have not started
// start; zero or more fixed steps of 0.02 s of scaled time (each: every FixedUpdate, then
// the systems' fixed step, e.g. physics and trigger notifications); every Update; due
// delayed calls; due routines; every LateUpdate; render; end of frame (destructions, then
// a requested scene load).
class Application {
public:
    // Runs one frame that lasted the given real seconds (clamped to a third of a second so
    // a stall does not fire a burst of fixed steps). A frame that is not drawn skips the
    // systems' render step and nothing else.
    static void Frame(double unscaledSeconds, bool drawn = true);

    // One frame the player sees: framesPerShownFrame() frames of frameSeconds each, only the
    // last one drawn. Fast play runs more frames of the same length, never longer ones,
    // so every rule, timer and random draw goes the same way at any speed. Stops early when
    // Quit is requested.
    static void ShownFrame(double frameSeconds);

    // Runs shown frames paced to the target frame rate until Quit is requested, then sends
    // the quit notification. Used by the windowed game. Each frame lasts one period of the
    // target rate whatever the wall clock says, so a run goes the same way on any machine
    // (a machine too slow for the rate plays slower instead of skipping ahead).
    static void RunLoop();

    // Frames run per shown frame: 1 for normal play, more to fast-forward. Values below 1
    // count as 1.
    static int framesPerShownFrame();
    static void SetFramesPerShownFrame(int frames);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();

    // Sends OnApplicationPause / OnApplicationQuit to every active behaviour.
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static void AddSystem(EngineSystem* system);
    // Does nothing once the Runtime is gone.
    static void RemoveSystem(EngineSystem* system);

    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // The loop's state, owned by the Runtime.
    struct LoopState {
        std::vector<EngineSystem*> systems;
        // Walks of the systems under way; while there are any, a removed system leaves a hole.
        int walks = 0;
        double fixedRemainder = 0.0;
        int targetFrameRate = -1;
        int framesPerShownFrame = 1;
        bool quitRequested = false;
    };
};

}  // namespace engine
