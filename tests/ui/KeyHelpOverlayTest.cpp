/*
 * Works the key help overlay with scripted key presses and a tap on its button, then reads the
 * outcome from IsShown and from the text under "Keys". The fixture builds one overlay per test on
 * top of the dialog scene, so each press acts on the state the previous one left.
 */
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/KeyHelpOverlay.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class KeyHelpOverlayTest : public test_kit::DialogTestScene {
protected:
    void SetUp() override {
        DialogTestScene::SetUp();
        overlay = KeyHelpOverlay::Build(assets->keyHelp);
        RunFrames(1);
    }
    void Press(engine::KeyCode key) {
        // The key is scripted for the coming frame, so two frames are run to get past it before
        // the caller checks the overlay.
        script->Key(script->frame() + 1, key);
        RunFrames(2);
    }

    KeyHelpOverlay* overlay = nullptr;
};

TEST_F(KeyHelpOverlayTest, StartsHiddenAndEitherHelpKeyTogglesIt) {
    EXPECT_FALSE(overlay->IsShown());
    Press(engine::KeyCode::H);
    EXPECT_TRUE(overlay->IsShown());
    Press(engine::KeyCode::Slash);
    EXPECT_FALSE(overlay->IsShown());
}

TEST_F(KeyHelpOverlayTest, ItsOkButtonHidesItAndItListsEveryPlayKey) {
    Press(engine::KeyCode::H);
    engine::Transform* keys = Dialog::FindElement(*overlay->transform(), "Keys");
    ASSERT_NE(keys, nullptr);
    const std::string& list = keys->gameObject()->GetComponent<engine::Text>()->text();
    // The space after a single letter keeps ordinary words from counting as keys: "B " is not
    // found in "Build".
    for (const char* key : {"B ", "U ", "← →", "1 – 4", "R ", "Space or P", "F ", "Esc", "H or ?"})
        EXPECT_NE(list.find(key), std::string::npos) << key;
    Tap(CentreOf(overlay->gameObject(), "Close"));
    EXPECT_FALSE(overlay->IsShown());
}

}  // namespace
}  // namespace Corvane::Brasswing
