/*
 * Drives started routines from wait to wait. Start wraps a coroutine in a heap entry and steps it
 * at once; ResumeDue then steps the entries once per pass. Stopping and destroying are separate:
 * MarkStopped ends an entry's life for callers and the per-owner counts, while Finish frees the
 * coroutine frame. Finished entries stay in the list until the outermost pass compacts it, so
 * loops that run user code can go by index.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-6;

bool IsReady(const Routine::Wait& wait) {
    using Kind = Routine::Wait::Kind;
    switch (wait.kind) {
        case Kind::Ready:
            return true;
        case Kind::NextFrame:
            return Time::frameCount() > wait.frame;
        case Kind::ScaledUntil:
            return Time::time() + kTimeTolerance >= wait.until && Time::frameCount() > wait.frame;
        case Kind::RealUntil:
            return Time::unscaledTime() + kTimeTolerance >= wait.until && Time::frameCount() > wait.frame;
        case Kind::Until:
            // Conditions have no frame check, so a routine started earlier in the frame may go on
            // in that frame's pass. An empty condition counts as met.
            return !wait.condition || wait.condition();
        case Kind::While:
            return !wait.condition || !wait.condition();
        case Kind::Child:
            return false;
    }
    return true;
}

// The deepest routine in the chain of awaited children, and its parent (or null).
std::pair<Routine::Handle, Routine::Handle> Innermost(Routine::Handle root) {
    Routine::Handle parent;
    Routine::Handle current = root;
    // For a root awaiting A, which awaits B, this ends with current B and parent A. Without a
    // child, parent stays null, which tells Step that the root itself is running.
    while (current.promise().wait.kind == Routine::Wait::Kind::Child && current.promise().wait.child) {
        parent = current;
        current = current.promise().wait.child;
    }
    return {current, parent};
}

}  // namespace

RoutineScheduler& RoutineScheduler::Get() { return Runtime::Current().routines(); }

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
    if (!routine.Valid()) return {};
    // host reads null once the behaviour is destroyed, while owner keeps the bare address as the
    // key for m_liveByOwner.
    auto entry = std::make_unique<Entry>(Entry{m_nextId++, host, host, routine.Release()});
    // The reference survives growth of m_entries because the entry lives on the heap; the first
    // step may itself start more routines.
    Entry& started = *entry;
    m_entries.push_back(std::move(entry));
    ++m_liveByOwner[host];
    const RoutineHandle handle{started.id};
    // A routine without waits ends here, and the caller still gets a non-empty handle for which
    // IsRunning is false.
    if (Step(started)) Finish(started);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Index loop: finishing a routine runs destructors that may start others.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.id == handle.id && !entry.stopped) {
            MarkStopped(entry);
            // A frame must not be destroyed while its code is executing. A running entry is only
            // marked, and Step then returns true so that its caller finishes it.
            if (!entry.running) Finish(entry);
        }
    }
}

void RoutineScheduler::StopAll(const Behaviour* host) {
    // Most objects that are disabled run no routine at all.
    if (!m_liveByOwner.contains(host)) return;
    // Index loop: finishing a routine runs destructors that may start or stop others.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.owner == host && !entry.stopped) {
            MarkStopped(entry);
            if (!entry.running) Finish(entry);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // Ids start at 1, so an empty handle with id 0 matches nothing.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const auto& entry) { return entry->id == handle.id && !entry->stopped; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& entry) { return !entry->stopped; }));
}

void RoutineScheduler::ResumeDue() {
    ++m_passDepth;
    // Routines started during the pass have already taken their first step in Start, so they are
    // left for the next pass.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.stopped || entry.running) continue;
        // The behaviour is gone: free the routine without resuming it, since its code may use the
        // host.
        if (!entry.host) {
            MarkStopped(entry);
            Finish(entry);
            continue;
        }
        if (Step(entry)) Finish(entry);
    }
    --m_passDepth;
    // Erasing during a nested pass would shift the entries under the outer loop's index.
    if (m_passDepth == 0) Compact();
}

bool RoutineScheduler::Step(Entry& entry) {
    entry.running = true;
    bool finished = false;
    // One call can cross several routines: when an awaited child ends, the first round resumes and
    // frees it, and the second resumes its parent in the same frame.
    while (!entry.stopped) {
        auto [current, parent] = Innermost(entry.root);
        if (!IsReady(current.promise().wait)) break;
        // Cleared before resuming, because the next co_await writes a new wait into the same
        // place.
        current.promise().wait = Routine::Wait{};
        current.resume();
        if (!current.done()) {
            if (current.promise().wait.kind == Routine::Wait::Kind::Child) continue;  // run the child's first step now
            break;
        }
        if (!parent) {
            finished = true;
            break;
        }
        // The awaited child is over: free it and carry on with its parent at once.
        parent.promise().wait.child.destroy();
        parent.promise().wait = Routine::Wait{};
    }
    entry.running = false;
    // A routine that was stopped during its own step also reports true, so the caller frees its
    // frame.
    return finished || entry.stopped;
}

void RoutineScheduler::MarkStopped(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    auto live = m_liveByOwner.find(entry.owner);
    // Two live routines count down from 2 to 1, and then the key is erased, which lets StopAll
    // return early. The check on stopped above keeps an entry from being counted down twice.
    if (live != m_liveByOwner.end() && --live->second == 0) m_liveByOwner.erase(live);
}

void RoutineScheduler::Finish(Entry& entry) {
    MarkStopped(entry);
    if (entry.root) {
        Routine::Handle root = entry.root;
        // Cleared before destroy, because destructors in the frame may call back into the
        // scheduler and must not find a handle to destroy again.
        entry.root = {};
        root.destroy();
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(m_entries, [](const auto& entry) { return entry->stopped && !entry->root && !entry->running; });
}

void RoutineScheduler::Reset() {
    for (auto& entry : m_entries) {
        if (entry->root && !entry->running) {
            entry->root.destroy();
            entry->root = {};
        }
        entry->stopped = true;
    }
    m_entries.clear();
    // The loop above sets stopped without MarkStopped, so the counts are dropped here as a whole.
    m_liveByOwner.clear();
    m_nextId = 1;
}

}  // namespace engine
