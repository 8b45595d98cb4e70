/*
 * Runs a behaviour's operations by name once their due time has come. Three containers describe
 * the same pending calls: m_calls holds the data by sequence number, m_queue orders them by due
 * time, and m_byOwner lists them per behaviour. Schedule adds to all three, and a finished or
 * cancelled call must leave all three. RunDue reads the queue, then works from its own list of
 * keys.
 */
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
    const std::uint64_t sequence = m_nextSequence++;
    // A negative delay counts as zero, so the call is due at once.
    const double due = Time::time() + std::max(0.0f, delay);
    m_calls.emplace(sequence, Call{behaviour, behaviour, std::string(name), due, rate});
    m_queue.emplace(due, sequence);
    m_byOwner[behaviour].push_back(sequence);
}

void InvokeScheduler::Cancel(const Behaviour* behaviour, std::string_view name) {
    auto owned = m_byOwner.find(behaviour);
    if (owned == m_byOwner.end()) return;
    std::vector<std::uint64_t>& sequences = owned->second;
    std::erase_if(sequences, [&](std::uint64_t sequence) {
        auto call = m_calls.find(sequence);
        if (!name.empty() && call->second.name != name) return false;
        // The queue key is rebuilt from the stored due time, so it has to be erased before the
        // call itself.
        m_queue.erase({call->second.due, sequence});
        m_calls.erase(call);
        return true;
    });
    if (sequences.empty()) m_byOwner.erase(owned);
}

bool InvokeScheduler::IsInvoking(const Behaviour* behaviour, std::string_view name) const {
    auto owned = m_byOwner.find(behaviour);
    if (owned == m_byOwner.end()) return false;
    return name.empty() || std::any_of(owned->second.begin(), owned->second.end(),
                                       [&](std::uint64_t sequence) { return m_calls.at(sequence).name == name; });
}

void InvokeScheduler::RunDue() {
    const double now = Time::time() + kDueTolerance;
    // Only the calls due when the pass starts run in it.
    std::vector<QueueKey> due;
    for (auto key = m_queue.begin(); key != m_queue.end() && key->first <= now; ++key) due.push_back(*key);

    for (const QueueKey& key : due) {
        auto found = m_calls.find(key.second);
        if (found == m_calls.end()) continue;  // cancelled by an earlier call of this pass
        Call& call = found->second;
        Behaviour* behaviour = call.behaviour.Get();
        if (behaviour == nullptr || behaviour->IsDestroyRequested()) {
            Remove(key.second);
            continue;
        }
        // Copied because a one-shot call is erased before its operation runs.
        const std::string name = call.name;
        if (call.rate > 0.0f) {
            m_queue.erase(key);
            // Steps from the old due time rather than from now, so late frames cause no drift: due
            // 1.0 with rate 0.5, run at 1.2, comes next at 1.5. The queue key contains the time,
            // hence the erase before and the insert after.
            call.due += call.rate;
            m_queue.emplace(call.due, key.second);
        } else {
            Remove(key.second);
        }
        behaviour->CallOperation(name);  // may schedule or cancel calls, so `call` is stale now
    }
}

void InvokeScheduler::Remove(std::uint64_t sequence) {
    auto found = m_calls.find(sequence);
    if (found == m_calls.end()) return;
    m_queue.erase({found->second.due, sequence});
    Unindex(found->second.owner, sequence);
    m_calls.erase(found);
}

// Uses the raw owner pointer as a lookup key only, so it works even when the call's Ref has gone
// empty.
void InvokeScheduler::Unindex(const Behaviour* owner, std::uint64_t sequence) {
    auto owned = m_byOwner.find(owner);
    if (owned == m_byOwner.end()) return;
    std::erase(owned->second, sequence);
    if (owned->second.empty()) m_byOwner.erase(owned);
}

void InvokeScheduler::Forget(const Behaviour* behaviour) { Cancel(behaviour, {}); }

void InvokeScheduler::Reset() {
    m_calls.clear();
    m_queue.clear();
    m_byOwner.clear();
    m_nextSequence = 1;
}

}  // namespace engine
