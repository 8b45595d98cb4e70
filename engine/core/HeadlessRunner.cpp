/*
 * Steps the application by a fixed frame time, checking for a quit request before each step and
 * adding up the frames run.
 */
#include "engine/core/HeadlessRunner.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count && !Application::quitRequested(); ++i) {
        Application::Frame(m_frameSeconds);
        ++m_framesRun;
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !Application::quitRequested(); ++i) {
        Application::Frame(m_frameSeconds);
        ++m_framesRun;
        if (done()) return true;
    }
    // Covers the case where no frame ran, such as maxFrames 0 or an early quit.
    return done();
}

// Rounds to the nearest frame: 0.5 seconds at 1/30 each gives 15.
void HeadlessRunner::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::llround(seconds / m_frameSeconds))); }

void HeadlessRunner::RunShownFrames(int count) {
    for (int i = 0; i < count && !Application::quitRequested(); ++i) {
        const long before = Time::frameCount();
        Application::ShownFrame(m_frameSeconds);
        m_framesRun += static_cast<int>(Time::frameCount() - before);
    }
}

}  // namespace engine
