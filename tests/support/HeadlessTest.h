#pragma once

#include "engine/core/HeadlessRunner.h"
#include "tests/support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <optional>

namespace test {

// Base fixture for anything that touches the runtime: a fresh Runtime for each case
// (created in SetUp, destroyed in TearDown), and a headless runner at 30 frames per second.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Throws the Runtime away and makes a fresh one, as a restart of the game would.
    void RestartRuntime();

    void RunFrames(int count) { runner.RunFrames(count); }
    void RunSeconds(double seconds) { runner.RunSeconds(seconds); }

    engine::HeadlessRunner runner{1.0 / 30.0};

private:
    std::optional<FreshRuntime> m_runtime;
};

}  // namespace test
