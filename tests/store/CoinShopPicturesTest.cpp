/*
 * Draws the coin shop in each of its states and reads single pixels to prove that the upper layers
 * really cover the lower ones. The shop is opened first without payment settings and then with
 * them, and the test goes on through the confirmation, the card form, the picker and the failure
 * panel. Each step builds on the panel the previous one left open, so the order of presses
 * matters.
 */
#include "engine/render/Screenshot.h"
#include "engine/render/SdlDisplay.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "store/PaymentServices.h"
#include "tests/store/CoinShopTestScene.h"
#include "tests/support/OffscreenDrawing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Corvane::Brasswing {
namespace {

using Rgb = test::Rgb;

// The coin shop, its card form and the expiry picker drawn by the SDL back end on an
// offscreen 540 x 960 picture. With BRASSWING_SHOTS set to a folder, each picture is also
// written there as a PNG.
class CoinShopPicturesTest : public test_kit::CoinShopTestScene {
protected:
    void SetUp() override {
        CoinShopTestScene::SetUp();
        engine::SdlDisplay::Options options;
        options.mode = engine::SdlDisplay::Mode::Offscreen;
        options.logicalWidth = 540;
        options.logicalHeight = 960;
        std::string error;
        auto display = engine::SdlDisplay::Open(options, error);
        ASSERT_NE(display, nullptr) << error;
        // The render system takes over the display, so the local pointer is empty after this line.
        system = std::make_unique<engine::SdlRenderSystem>(std::move(display), engine::SpriteCatalog::Recipes());
        EnterMenu();
    }
    // The renderer goes first, while the scene it draws still exists.
    void TearDown() override {
        system.reset();
        CoinShopTestScene::TearDown();
    }
    // Called by the test and not by SetUp, because the first picture needs a shop without
    // settings. The host ends in .invalid, a reserved domain that never resolves.
    void InstallSettings() {
        PaymentSettings settings;
        settings.realUrl = "https://pay.invalid";
        settings.appKey = "Bw8XhsuEqq4771ww";
        settings.appSecret = "Secr3tSigningValue0123456789abcd";
        ASSERT_TRUE(settings.Check()) << settings.problem();
        PaymentServices::Install(engine::Runtime::Current(), settings, nullptr);
    }
    void Draw(const std::string& name) { test::DrawAndKeep(*system, name); }
    Rgb At(engine::Vector2 point) const { return test::PixelAt(*system, point); }
    engine::Vector2 Centre(std::string_view name) const { return CentreOf(screen, std::string(name)); }

    std::unique_ptr<engine::SdlRenderSystem> system;
};

TEST_F(CoinShopPicturesTest, TheShopTheCardFormAndThePickerAreDrawnOverOneAnother) {
    ASSERT_NE(OpenShopFromMenu(), nullptr);
    RunFrames(2);
    Draw("coin_shop_unavailable");
    // The frames after closing let the old shop go before the menu opens a new one.
    shop->Close();
    RunFrames(2);

    InstallSettings();
    ASSERT_NE(OpenShopFromMenu(), nullptr);
    RunFrames(2);
    Draw("coin_shop");
    const Rgb packButton = At(CentreOf(shop->gameObject(), "BuyButton") + engine::Vector2{-50.0f, 0.0f});
    EXPECT_GT(packButton.r, 200) << "the pack's orange buy button shows";

    PressPack(1);
    RunFrames(1);
    Draw("coin_shop_confirm");
    Press(Names::kOpenCardButton);
    FieldOf(Names::kFirstName)->SetText("Zoe");
    FieldOf(Names::kCardNum)->SetText("4242424242424242");
    RunFrames(1);
    Draw("card_form");
    const Rgb field = At(Centre(Names::kEmail) + engine::Vector2{150.0f, -14.0f});
    // The three channels add up to at most 765, so more than 600 means a bright pixel, averaging
    // over 200 a channel.
    EXPECT_GT(field.r + field.g + field.b, 600) << "the e-mail box is white over the form";

    Press(Names::kTimePickerButton);
    DragWheel(Names::kMonthWheel, 2.0f);
    SettleWheels();
    Draw("expiry_picker");
    const Rgb outside = At({20.0f, 20.0f});
    // A sum below 200 means an average under 67 a channel, dark enough to tell the dimmed screen
    // from an undimmed one.
    EXPECT_LT(outside.r + outside.g + outside.b, 200) << "the picker's backdrop dims the screen behind it";

    // No web requests in this run: the order cannot be sent, and the failure panel shows.
    Press(Names::kPickerClose);
    // The card form lies over the confirmation panel, so it has to close before that panel's own
    // pay button is pressed.
    Press(Names::kCardClose);
    Press(Names::kPayFinalButton);
    RunFrames(1);
    ASSERT_TRUE(Shows(Names::kDepositFail));
    Draw("payment_failed");
}

}  // namespace
}  // namespace Corvane::Brasswing
