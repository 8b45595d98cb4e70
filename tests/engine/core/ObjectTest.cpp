#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/HeadlessTest.h"

namespace {

using ObjectTest = test::HeadlessTest;

TEST_F(ObjectTest, RefEmptiesAtTheEndOfTheFrameOfDestroy) {
    engine::GameObject* object = engine::GameObject::Create("Thing");
    engine::Ref<engine::GameObject> ref = object;
    engine::Object::Destroy(object);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
