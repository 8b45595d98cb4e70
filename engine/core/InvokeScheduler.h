#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

// Delayed calls by operation name, counted in scaled time. Due calls run once per frame,
// after Update, earliest first; calls scheduled while they run wait for the next pass. A
// call lives on while its behaviour's object is inactive and ends with the behaviour.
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
        std::uint64_t sequence;
        Ref<Behaviour> behaviour;
        const Behaviour* owner;
        std::string name;
        double due;
        float rate;
        bool cancelled = false;
    };

    std::vector<Call> m_calls;
    std::uint64_t m_nextSequence = 1;
};

}  // namespace engine
