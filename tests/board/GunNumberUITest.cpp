/*
 * Checks that a label pads its number with a zero to two digits and leaves longer numbers whole.
 */
#include "board/GunNumberUI.h"

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class GunNumberUITest : public test::HeadlessTest {};

TEST_F(GunNumberUITest, NumbersHaveAtLeastTwoDigits) {
    engine::GameObject* object = engine::GameObject::Create("Number");
    auto* text = object->AddComponent<engine::TextMesh>();
    auto* label = object->AddComponent<GunNumberUI>();
    label->SetNumber(1);
    // Both components sit on the same object, yet the label does not find the text by itself: it
    // must be linked through SetNumberText first.
    EXPECT_EQ(text->text(), "") << "without a text element nothing is written";
    label->SetNumberText(text);
    const std::pair<int, const char*> cases[] = {{1, "01"}, {12, "12"}, {123, "123"}};
    for (const auto& [number, expected] : cases) {
        label->SetNumber(number);
        EXPECT_EQ(text->text(), expected);
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
