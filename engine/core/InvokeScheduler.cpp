#include "engine/core/InvokeScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
// Frame times add up in floating point; a call due "now" must not slip a frame.
constexpr double kDueTolerance = 1e-6;
}  // namespace

InvokeScheduler& InvokeScheduler::Get() { return Runtime::Current().invokes(); }

void InvokeScheduler::Schedule(Behaviour* behaviour, std::string_view name, float delay, float rate) {
    if (!behaviour->HasOperation(name)) {
        Log::Error("Trying to Invoke method: {}.{} couldn't be called (no such operation)", behaviour->name(), name);
        return;
    }
    m_calls.push_back(
        Call{m_nextSequence++, behaviour, behaviour, std::string(name), Time::time() + std::max(0.0f, delay), rate});
}

void InvokeScheduler::Cancel(const Behaviour* behaviour, std::string_view name) {
    for (Call& call : m_calls) {
        if (call.owner == behaviour && (name.empty() || call.name == name)) call.cancelled = true;
    }
}

bool InvokeScheduler::IsInvoking(const Behaviour* behaviour, std::string_view name) const {
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const Call& call) {
        return !call.cancelled && call.owner == behaviour && (name.empty() || call.name == name);
    });
}

void InvokeScheduler::RunDue() {
    const double now = Time::time() + kDueTolerance;
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Call& call : m_calls) {
        if (!call.cancelled && call.due <= now) due.emplace_back(call.due, call.sequence);
    }
    std::sort(due.begin(), due.end());

    for (const auto& [dueTime, sequence] : due) {
        auto found =
            std::find_if(m_calls.begin(), m_calls.end(), [&](const Call& c) { return c.sequence == sequence; });
        if (found == m_calls.end() || found->cancelled) continue;
        Behaviour* behaviour = found->behaviour.Get();
        if (behaviour == nullptr || behaviour->IsDestroyRequested()) {
            found->cancelled = true;
            continue;
        }
        const std::string name = found->name;
        if (found->rate > 0.0f)
            found->due += found->rate;
        else
            found->cancelled = true;
        behaviour->CallOperation(name);  // may schedule or cancel calls, so `found` is stale now
    }
    std::erase_if(m_calls, [](const Call& call) { return call.cancelled || !call.behaviour; });
}

void InvokeScheduler::Forget(const Behaviour* behaviour) { Cancel(behaviour, {}); }

void InvokeScheduler::Reset() {
    m_calls.clear();
    m_nextSequence = 1;
}

}  // namespace engine
