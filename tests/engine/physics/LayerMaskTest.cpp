/*
 * Checks the table that links layer names to the numbers 0 to 31, and the masks built from it with
 * one bit per layer. The calls are static but the names live in the Runtime, so a restart brings
 * back the built-in set. Unknown names and numbers out of range are logged and otherwise change
 * nothing.
 */
#include "engine/core/LogCapture.h"
#include "engine/physics/LayerMask.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace {

using engine::LayerMask;

// Layer names belong to the Runtime: each case starts from the built-in ones.
using LayerMaskTest = test::HeadlessTest;

TEST_F(LayerMaskTest, BuiltInLayersHaveTheirNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
}

TEST_F(LayerMaskTest, NamedLayersMakeMasks) {
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(31, "Shield");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::GetMask("Enemy"), 1 << 8);
    // Layer 31 is the sign bit of an int, so the mask is negative and is compared as unsigned.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask("Enemy", "Shield")), (1u << 8) | (1u << 31));
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), (1 << 0) | (1 << 5));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Shield")).Contains(31));
}

TEST_F(LayerMaskTest, UnknownNamesAndBadNumbersAreReportedAndAddNothing) {
    engine::LogCapture capture;
    // "Default" is layer 0 and gives 1 << 0 = 1; the unknown name adds no bit and does not spoil
    // the rest.
    EXPECT_EQ(LayerMask::GetMask("Default", "Nope"), 1);
    EXPECT_TRUE(capture.Contains("Unknown physics layer 'Nope'"));
    LayerMask::SetLayerName(32, "Far");
    LayerMask::SetLayerName(-1, "Negative");
    EXPECT_EQ(LayerMask::NameToLayer("Far"), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_TRUE(capture.Contains("out of range"));
}

TEST_F(LayerMaskTest, LayersOutsideTheRangeAreInNoMask) {
    // -1 has all 32 bits set, so a false answer can only come from the range check on the layer
    // number.
    EXPECT_FALSE(LayerMask(-1).Contains(32));
    EXPECT_FALSE(LayerMask(-1).Contains(-3));
    EXPECT_TRUE(LayerMask(-1).Contains(31));
}

TEST_F(LayerMaskTest, NamesGivenInOneRuntimeAreGoneInTheNext) {
    LayerMask::SetLayerName(8, "Enemy");
    RestartRuntime();
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

TEST_F(LayerMaskTest, RenamingAndClearingALayer) {
    LayerMask::SetLayerName(9, "Bullet");
    // An empty name frees the layer: the old name is no longer found.
    LayerMask::SetLayerName(9, "");
    EXPECT_EQ(LayerMask::NameToLayer("Bullet"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "");
}

}  // namespace
