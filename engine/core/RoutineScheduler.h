#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;

// Runs the routines started on behaviours. Each frame, after the delayed calls, every
// routine that existed when the pass began and whose wait is over is resumed up to its
// next wait. A routine stopped while it runs ends at its next wait.
class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineScheduler() = default;
    ~RoutineScheduler() { Reset(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* host);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void ResumeDue();
    void Reset();

private:
    struct Entry {
        unsigned long long id;
        Ref<Behaviour> host;
        const Behaviour* owner;
        Routine::Handle root;
        bool stopped = false;
        bool running = false;
    };

    // Resumes the entry as far as it can go this frame; true when it has finished.
    bool Step(Entry& entry);
    void MarkStopped(Entry& entry);
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> m_entries;
    // Routines not yet stopped, per behaviour, so stopping those of a behaviour that runs
    // none costs nothing.
    std::unordered_map<const Behaviour*, int> m_liveByOwner;
    unsigned long long m_nextId = 1;
    int m_passDepth = 0;
};

}  // namespace engine
