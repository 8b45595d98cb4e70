#pragma once

#include <functional>

namespace engine {

// Drives the frame loop with a fixed frame time and no display: tests, benchmarks and
// balance runs use it.
class HeadlessRunner {
public:
    explicit HeadlessRunner(double frameSeconds = 1.0 / 30.0) : m_frameSeconds(frameSeconds) {}

    // Runs up to count frames; stops early when Quit is requested.
    void RunFrames(int count);
    // Runs frames until done() holds (checked after each frame) or maxFrames have run;
    // returns whether done() held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Runs frames covering the given seconds of real time.
    void RunSeconds(double seconds);
    // Runs up to count shown frames (Application::ShownFrame); framesRun() counts every
    // frame run within them.
    void RunShownFrames(int count);

    int framesRun() const { return m_framesRun; }
    double frameSeconds() const { return m_frameSeconds; }

private:
    double m_frameSeconds;
    int m_framesRun = 0;
};

}  // namespace engine
