/*
 * Runs a callback after a wait by starting a coroutine on the host; the delay and both callbacks
 * are by-value parameters, so they live in its frame.
 */
#include "framework/Timer.h"

namespace Corvane {

namespace {

engine::Routine DelayedCall(float delay, std::function<void()> task, std::function<void()> beforeTask,
                            bool unscaleTime) {
    if (beforeTask) beforeTask();
    if (unscaleTime)
        co_await engine::WaitForSecondsRealtime{delay};
    else
        co_await engine::WaitForSeconds{delay};
    if (task) task();
}

}  // namespace

engine::RoutineHandle Timer::Schedule(engine::Behaviour* host, float delay, std::function<void()> task,
                                      std::function<void()> beforeTask, bool unscaleTime) {
    // Assigned before the null check, so a call without a host also replaces the previous one.
    behaviour = host;
    if (host == nullptr) return {};
    return host->StartCoroutine(DelayedCall(delay, std::move(task), std::move(beforeTask), unscaleTime));
}

}  // namespace Corvane
