/*
 * Pins down the arithmetic of the legacy upgrade formula and the way an object is attached to a
 * root.
 */
#include "framework/legacy/Helper.h"

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane {
namespace {

// Level 3 halves to 1 and gives 0.5 - 0.25 = 0.25, the same as level 2. Division truncates toward
// zero, so -3 becomes -1 and gives -0.75.
TEST(LegacyHelperTest, UpgradeFormHalvesInWholeNumbersFirst) {
    const std::pair<int, float> rows[] = {{0, -0.25f}, {1, -0.25f}, {2, 0.25f}, {3, 0.25f}, {10, 2.25f}, {-3, -0.75f}};
    for (const auto& [level, expected] : rows) EXPECT_FLOAT_EQ(Helper::UpgradeForm(level), expected) << level;
}

class LegacyHelperSceneTest : public test::HeadlessTest {};

// The object's former position and rotation are discarded, and the given vector becomes its local
// scale.
TEST_F(LegacyHelperSceneTest, AssignToRootPutsTheObjectAtTheRootsOrigin) {
    auto* root = engine::GameObject::Create("Root")->transform();
    root->SetPosition({4, 4, 0});
    auto* obj = engine::GameObject::Create("Obj")->transform();
    obj->SetPosition({9, 9, 0});
    obj->SetLocalRotation(30.0f);
    Helper::AssignToRoot(root, obj, {2, 2, 1});
    EXPECT_EQ(obj->parent(), root);
    EXPECT_EQ(obj->position(), engine::Vector3(4, 4, 0));
    EXPECT_EQ(obj->localScale(), engine::Vector3(2, 2, 1));
    EXPECT_FLOAT_EQ(obj->localRotation(), 0.0f);
}

}  // namespace
}  // namespace Corvane
