#pragma once

#include "engine/core/Event.h"

namespace engine {

// Progress of an asynchronous scene load: progress rises from 0 to 1, isDone turns true
// and completed is raised once the scene's objects are awake and enabled.
class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    Event<> completed;

private:
    friend class SceneManager;
    float m_progress = 0.0f;
    bool m_done = false;
};

}  // namespace engine
