/*
 * Checks that the CExtension helpers write text, colour and clock times to a TextMesh, passed
 * directly or found through its GameObject, and do nothing when there is no label.
 */
#include "framework/CExtension.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane {
namespace {

class CExtensionTest : public test::HeadlessTest {};

TEST_F(CExtensionTest, FillsTheObjectsLabelAndSkipsObjectsWithoutOne) {
    auto* object = engine::GameObject::Create("Price");
    auto* label = object->AddComponent<engine::TextMesh>();
    CExtension::SetText(object, "120");
    EXPECT_EQ(label->text(), "120");
    CExtension::SetTextColor(object, engine::Color::black());
    EXPECT_EQ(label->color(), engine::Color::black());

    auto* bare = engine::GameObject::Create("Bare");
    CExtension::SetText(bare, "ignored");
    CExtension::SetTextColor(bare, engine::Color::black());
    // The casts pick the GameObject and the TextMesh overload; a bare nullptr would be ambiguous.
    CExtension::SetText(static_cast<engine::GameObject*>(nullptr), "ignored");
    CExtension::SetText(static_cast<engine::TextMesh*>(nullptr), "ignored");
}

TEST_F(CExtensionTest, TimeTextsCarryTheirPrefix) {
    auto* label = engine::GameObject::Create("Clock")->AddComponent<engine::TextMesh>();
    // 125 s is 2 * 60 + 5, and 3605 s below is one hour, no minutes and 5 s.
    CExtension::SetTimeText(label, "Next in ", 125);
    EXPECT_EQ(label->text(), "Next in 02:05");
    CExtension::SetTimeText(label, "", 3605);
    EXPECT_EQ(label->text(), "00:05") << "hours are dropped";
}

}  // namespace
}  // namespace Corvane
