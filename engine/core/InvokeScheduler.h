#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

// Delayed calls by operation name, counted in scaled time. Due calls run once per frame,
// after Update, earliest first (ties in the order they were scheduled); calls scheduled
// while they run wait for the next pass. A call lives on while its behaviour's object is
// inactive and ends with the behaviour.
//
// Crowded fights schedule and cancel thousands of calls (every effect destroys itself
// later, every pooled object cancels on disable), so the calls are kept ordered by due
// time and indexed by their behaviour: a pass touches only the due calls, and a cancel
// only that behaviour's calls.
class InvokeScheduler {
public:
    static InvokeScheduler& Get();

    // rate < 0 schedules a single call.
    void Schedule(Behaviour* behaviour, std::string_view name, float delay, float rate);
    // An empty name cancels every call of the behaviour.
    void Cancel(const Behaviour* behaviour, std::string_view name);
    bool IsInvoking(const Behaviour* behaviour, std::string_view name) const;

    void RunDue();
    void Forget(const Behaviour* behaviour);
    void Reset();
    std::size_t PendingCount() const { return m_calls.size(); }

private:
    struct Call {
        Ref<Behaviour> behaviour;
        const Behaviour* owner;
        std::string name;
        double due;
        float rate;
    };
    // (due time, sequence): the order calls run in.
    using QueueKey = std::pair<double, std::uint64_t>;

    void Remove(std::uint64_t sequence);
    void Unindex(const Behaviour* owner, std::uint64_t sequence);

    std::unordered_map<std::uint64_t, Call> m_calls;
    std::set<QueueKey> m_queue;
    std::unordered_map<const Behaviour*, std::vector<std::uint64_t>> m_byOwner;
    std::uint64_t m_nextSequence = 1;
};

}  // namespace engine
