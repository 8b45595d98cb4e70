#pragma once

#include "engine/core/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace test {

// Base fixture for anything that touches the runtime: a clean world before and after each
// case, and a headless runner at 30 frames per second.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void RunFrames(int count) { runner.RunFrames(count); }
    void RunSeconds(double seconds) { runner.RunSeconds(seconds); }

    engine::HeadlessRunner runner{1.0 / 30.0};
};

}  // namespace test
