/*
 * Checks what the level HUD shows as level, wave and coin events reach it. The HUD listens through
 * the dispatcher and keeps its own copy of the coin total, the title and the progress. The tests
 * change the save data or post events, then read those copies or draw onto a recording canvas. A
 * value changed without an event is therefore expected to stay off the screen.
 */
#include "level/LevelHud.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameState.h"
#include "tests/level/WaveTestKit.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/RecordingCanvas.h"

#include <gmock/gmock.h>

namespace {

using Corvane::ActionEventDispatcher::ActionManagerExtension;
using Corvane::ActionEventDispatcher::GameplayAction;
using Corvane::Brasswing::GameState;
using Corvane::Brasswing::LevelHud;
using Corvane::Brasswing::UserDataHandler;
using testing::Contains;

// A HUD that follows the level, with the data scene's dispatcher and save data beside it.
class LevelHudTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        engine::GameObject* data = engine::GameObject::Create("Data");
        // Comes before the HUD, which needs a dispatcher to register its listeners with.
        data->AddComponent<Corvane::ActionEventDispatcher::ActionEventDispatcher>();
        save = data->AddComponent<UserDataHandler>();
        hud = engine::GameObject::Create("HUD")->AddComponent<LevelHud>(true);
    }

    template <typename Id>
    void Post(Id id, const std::any& param = {}) {
        ActionManagerExtension::PostActionEvent(nullptr, id, param);
    }
    // Draws onto a new canvas each time, so texts from an earlier call are not found again.
    std::vector<std::string> DrawnTexts() {
        test::RecordingCanvas canvas(engine::Camera::screenWidth(), engine::Camera::screenHeight());
        hud->DrawOverlay(canvas);
        return canvas.TextLines();
    }

    UserDataHandler* save = nullptr;
    LevelHud* hud = nullptr;
};

TEST_F(LevelHudTest, CoinsChangeOnlyWithTheirEvents) {
    // Written straight to the field, which posts nothing, so the HUD still shows 0.
    save->coin = 300;
    EXPECT_EQ(hud->shownCoins(), 0) << "nothing announced yet";
    Post(GameState::Starting);
    EXPECT_EQ(hud->shownCoins(), 300) << "a level start shows the total";
    save->CreditCoins(12'200);
    EXPECT_EQ(hud->shownCoins(), 12'500) << "every credit is announced";
    save->SpendCoins(500);
    EXPECT_EQ(hud->shownCoins(), 12'000);
    save->coin = 9;
    EXPECT_EQ(hud->shownCoins(), 12'000) << "a change behind the door's back is not shown";
    // The drawn text is shortened: a shown total of 12 000 appears as 12K.
    EXPECT_THAT(DrawnTexts(), Contains("12K"));
}

TEST_F(LevelHudTest, TitleAndBarFollowTheLevel) {
    EXPECT_EQ(hud->title(), "GET READY");
    EXPECT_FLOAT_EQ(hud->progress(), 0.0f);

    auto* wave = engine::GameObject::Create("Waves")->AddComponent<Corvane::Vornhold::Vorn_WaveController>();
    wave->waves = {test::Wave({test::Single("grunt")}), test::Wave({test::Single("grunt")}),
                   test::Wave({test::Single("grunt")})};
    // The event carries the wave controller as a raw pointer, and the HUD takes the number of
    // waves from it. No wave has been started, yet the title reads 1/3, so the first wave is shown
    // as 1 and not 0.
    Post(GameplayAction::WAVE_BEGIN, wave);
    EXPECT_EQ(hud->title(), "WAVE 1/3");
    EXPECT_THAT(DrawnTexts(), Contains("WAVE 1/3"));

    Post(GameState::Completed);
    EXPECT_EQ(hud->title(), "LEVEL COMPLETE");
    EXPECT_FLOAT_EQ(hud->progress(), 1.0f) << "a completed level shows a full bar";
}

// A lost level ends play as well, but it needs its own title and must not fill the bar.
TEST_F(LevelHudTest, ALostLevelIsNotShownAsComplete) {
    Post(GameState::Gameover);
    EXPECT_EQ(hud->title(), "LEVEL LOST");
    EXPECT_LT(hud->progress(), 1.0f);
}

TEST_F(LevelHudTest, TopBarSpansTheLogicalScreenWidth) {
    // Two widths show that the bar follows the screen and has no fixed size. The y axis points up,
    // so a bar 110 high at the top of a 1280 screen has its lower edge at 1170.
    for (const int width : {540, 720}) {
        engine::Camera::SetScreenSize(width, 1280);
        test::RecordingCanvas canvas(width, 1280);
        hud->DrawOverlay(canvas);
        const auto* bar = canvas.FindSprite("hud_bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->size.x, static_cast<float>(width));
        EXPECT_FLOAT_EQ(bar->min.y, 1280.0f - 110.0f) << "the bar hangs from the top";
    }
}

// The 40 coins credited while the HUD is off are not shown. After it is switched on again, a
// credit of 2 shows 42, so the HUD reads the whole total and does not add up the credits it hears.
TEST_F(LevelHudTest, DisabledHudStopsListening) {
    hud->gameObject()->SetActive(false);
    save->CreditCoins(40);
    EXPECT_EQ(hud->shownCoins(), 0);
    hud->gameObject()->SetActive(true);
    save->CreditCoins(2);
    EXPECT_EQ(hud->shownCoins(), 42);
}

}  // namespace
