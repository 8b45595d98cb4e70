#pragma once

#include "engine/core/Runtime.h"

namespace test {

// A Runtime with the modules of this test program, for the lifetime of the scope.
class FreshRuntime {
public:
    FreshRuntime();
    FreshRuntime(const FreshRuntime&) = delete;
    FreshRuntime& operator=(const FreshRuntime&) = delete;

    engine::Runtime& operator*() { return m_runtime; }
    engine::Runtime* operator->() { return &m_runtime; }

    // The seed every test starts from.
    static constexpr std::uint64_t kSeed = 1234;

private:
    engine::Runtime m_runtime;
};

}  // namespace test
