/*
 * Checks the ranges and the repeatability of the random generator. Each test seeds it first with
 * InitState, so a failure repeats with the same numbers. Ranges are checked by drawing many
 * values, and repeatability by seeding twice.
 */
#include "engine/core/Random.h"

#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The generator lives in the Runtime.
using RandomTest = test::HeadlessTest;

TEST_F(RandomTest, IntegerRangeExcludesMaxAndFallsBackToMin) {
    engine::Random::InitState(7);
    std::set<int> seen;
    // With three possible values, 2000 draws make it practically impossible to miss one, so the
    // exact set can be compared.
    for (int i = 0; i < 2000; ++i) {
        const int value = engine::Random::Range(2, 5);
        ASSERT_GE(value, 2);
        ASSERT_LT(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // An empty or reversed range gives back its first argument, and -3 to -2 holds the single
    // value -3.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(9, 3), 9);
    EXPECT_EQ(engine::Random::Range(-3, -2), -3);
}

TEST_F(RandomTest, FloatRangeAndValueStayInsideBothEnds) {
    engine::Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        const float ranged = engine::Random::Range(1.5f, 2.5f);
        ASSERT_GE(ranged, 1.5f);
        ASSERT_LE(ranged, 2.5f);
        const float value = engine::Random::value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_FLOAT_EQ(engine::Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, SameSeedSameSequence) {
    engine::Random::InitState(99);
    const int a = engine::Random::Range(0, 1000000);
    const float b = engine::Random::value();
    engine::Random::InitState(99);
    EXPECT_EQ(engine::Random::Range(0, 1000000), a);
    EXPECT_EQ(engine::Random::value(), b);
}

TEST_F(RandomTest, PointsInsideTheUnitSphere) {
    engine::Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        const engine::Vector3 p = engine::Random::insideUnitSphere();
        // The squared length is enough against a radius of 1; the small extra allows for float
        // rounding.
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f + 1e-6f);
    }
}

}  // namespace
