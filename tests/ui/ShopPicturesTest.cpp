/*
 * Checks in drawn pixels what the element tree alone cannot prove: which of two overlapping tabs
 * ends up on top, and whether the buttons have their colours. A test sets up the data, opens the
 * interface, lets frames pass, draws and then samples points. The samples come from the picture
 * drawn last, so every change on screen needs a new Draw before At is used.
 */
#include "engine/render/Screenshot.h"
#include "engine/render/SdlDisplay.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "tests/support/OffscreenDrawing.h"
#include "tests/ui/ShopTestScene.h"
#include "ui/GunSelectionUI.h"
#include "ui/ShopDialog.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Corvane::Brasswing {
namespace {

using Rgb = test::Rgb;

// The shop and the gun panel drawn by the SDL back end on an offscreen 540 x 960 picture.
// With BRASSWING_SHOTS set to a folder, each picture is also written there as a PNG.
class ShopPicturesTest : public test_kit::ShopTestScene {
protected:
    void SetUp() override {
        ShopTestScene::SetUp();
        std::string error;
        system = test::OpenOffscreenDrawing(error);
        // A failure here skips the test body, but TearDown still runs and then resets an empty
        // pointer, which does nothing.
        ASSERT_NE(system, nullptr) << error;
    }
    void TearDown() override {
        system.reset();
        ShopTestScene::TearDown();
    }

    void Draw(const std::string& name) { test::DrawAndKeep(*system, name); }
    Rgb At(engine::Vector2 point) const { return test::PixelAt(*system, point); }
    static engine::UiRect RectOf(engine::Transform* root, const std::string& name) {
        return Find(*root, name)->gameObject()->GetComponent<engine::RectTransform>()->rect();
    }
    // Where the two tabs overlap, halfway up: whichever is drawn last shows there.
    static engine::Vector2 TabOverlap(const ShopDialog* shop) {
        const engine::UiRect guns = RectOf(shop->transform(), "GunTab");
        const engine::UiRect skills = RectOf(shop->transform(), "SkillTab");
        // Midway between the gun tab's right edge and the skill tab's left edge. If the first ends
        // at 280 and the second starts at 260, the point is at 270, inside both.
        return {(guns.max().x + skills.min.x) * 0.5f, guns.min.y + guns.size.y * 0.5f};
    }
    // The selected tab's orange, not the idle tan: far less blue.
    static bool LooksSelected(Rgb pixel) { return pixel.r > 200 && pixel.b < 100; }

    std::unique_ptr<engine::SdlRenderSystem> system;
};

TEST_F(ShopPicturesTest, TheSelectedTabIsDrawnOverItsNeighbourOnBothTabs) {
    UnlockGuns(3);
    Gun(0).level = 4;
    saveData->coin = 2750;
    auto* shop = dynamic_cast<ShopDialog*>(Open(DialogType::ShopDialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE));
    RunFrames(2);
    Draw("shop_guns");
    const Rgb onGuns = At(TabOverlap(shop));
    EXPECT_TRUE(LooksSelected(onGuns)) << onGuns.r << "," << onGuns.g << "," << onGuns.b;

    Press(*shop->transform(), "SkillTab");
    RunFrames(1);
    Draw("shop_skills");
    // The same spot must look selected on both tabs, so a fixed drawing order would fail one of
    // the two checks.
    const Rgb onSkills = At(TabOverlap(shop));
    EXPECT_TRUE(LooksSelected(onSkills)) << onSkills.r << "," << onSkills.g << "," << onSkills.b;
}

TEST_F(ShopPicturesTest, TheGunPanelShowsItsButtonsInTheirColours) {
    Gun(0).level = 3;
    engine::RectTransform* slot = Element("GunSelectionSlot", Root(canvas), {{0, 40}, {540, 220}});
    GunSelectionUI* panel = GunSelectionUI::Build(slot);
    ASSERT_NE(panel, nullptr);
    RunFrames(2);
    Draw("gun_panel");
    const engine::UiRect buy = RectOf(panel->transform(), "BuyButton");
    // Taken 8 units in from the left edge, away from the middle, where a label could cover the
    // button's colour.
    const Rgb green = At({buy.min.x + 8.0f, buy.min.y + buy.size.y * 0.5f});
    EXPECT_GT(green.g, green.r) << "the buy button is green";
    const engine::UiRect upgrade = RectOf(panel->transform(), "UpgradeButton");
    const Rgb orange = At({upgrade.min.x + 8.0f, upgrade.min.y + upgrade.size.y * 0.5f});
    // The margin of 80 keeps a nearly grey pixel from passing as orange.
    EXPECT_GT(orange.r, orange.b + 80) << "the upgrade button is orange";
}

}  // namespace
}  // namespace Corvane::Brasswing
