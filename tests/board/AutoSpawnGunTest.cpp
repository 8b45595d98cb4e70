/*
 * Checks the automatic gun buyer on a real board with save data, a fake button and recorded
 * events. A test sets unlocks and prices with Catalog and posts a level start with the saved
 * switch. It then either calls SpawnGun directly, to test one purchase, or lets time run, to test
 * the countdown. Catalog has to come before StartLevel, because the buyer works from its own list
 * of unlocked types and not straight from the save.
 */
#include "board/AutoSpawnGun.h"

#include "data/Pref.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameState.h"
#include "tests/board/BoardTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using test_kit::BoardFixture;

// The toggle button's view as a recorder.
class FakeButton : public AutoSpawnGunBtn {
public:
    // Records one string per call, such as "on", "off" or "on" followed by the icon, so a test can
    // compare the whole history.
    void UpdateUI(bool isActive, const std::string& previewIcon) override {
        uiCalls.push_back(std::string(isActive ? "on" : "off") + (previewIcon.empty() ? "" : " " + previewIcon));
    }
    void UpdateCooldown(float progress) override { cooldowns.push_back(progress); }

    std::vector<std::string> uiCalls;
    std::vector<float> cooldowns;
};

template <typename Id>
void Post(Id id) {
    ActionManagerExtension::PostActionEvent(nullptr, id);
}

// The board of BoardFixture, emptied, in a level that is playing, with the automatic buyer
// on a 1 s period and the coin and purchase events it posts in `events`.
class AutoSpawnGunTest : public BoardFixture {
protected:
    static constexpr float kPeriod = 1.0f;

    void SetUp() override {
        BoardFixture::SetUp();
        Layout(std::vector<int>(kSlots, -1));
        GameController::state = GameState::Playing;
        buyer = engine::GameObject::Create("Auto Spawn Gun")->AddComponent<AutoSpawnGun>();
        // Period and button are set before the first frame, so the buyer already has both when it
        // begins to run.
        buyer->SetSpawnTime(kPeriod);
        buyer->SetButton(&button);
        RunFrames(1);
        ActionManagerExtension::RegisterActionEvent(nullptr, GameplayAction::UPDATE_COIN,
                                                    ActionCallback([this](const std::any&) { events += "coin "; }));
        ActionManagerExtension::RegisterActionEvent(
            nullptr, GameplayAction::AUTO_SPAWN_GUN_DONE, ActionCallback([this](const std::any& param) {
                // Both handlers append to one string, which keeps the order of the two events as
                // well as their number.
                events += "done:" + std::to_string(std::any_cast<int>(param)) + " ";
            }));
    }

    void TearDown() override {
        // The button is a member of the fixture and the buyer points to it, so the link is cut
        // before the board is torn down. The template argument is spelled out because a bare
        // nullptr gives the compiler no type to deduce.
        buyer->SetButton<AutoSpawnGunBtn>(nullptr);
        BoardFixture::TearDown();
    }

    // Only these types unlocked in the save data, at these prices.
    void Catalog(const std::vector<int>& unlocked, const std::vector<int>& prices) {
        for (std::size_t type = 0; type < saveData->gunStats.size(); ++type) {
            saveData->gunStats[type].isUnlocked =
                std::find(unlocked.begin(), unlocked.end(), static_cast<int>(type)) != unlocked.end();
        }
        // Types beyond the end of `prices` keep the price they had.
        for (std::size_t type = 0; type < prices.size(); ++type) Gun(static_cast<int>(type)).buyingPrice = prices[type];
    }

    // A level start with the saved switch.
    void StartLevel(bool switchedOn) {
        // The switch is stored before the event, since the buyer takes it from the save at the
        // level start. The events are cleared last, so a test sees only what follows.
        saveData->setting.isAutoSpawnGun = switchedOn;
        Post(GameState::Starting);
        events.clear();
    }

    GunStatSO& Gun(int type) { return *assets.gunShop->gunStats[static_cast<std::size_t>(type)]; }
    int UnitsOnBoard() const {
        int units = 0;
        for (int i = 0; i < kSlots; ++i) units += board->GetNodeById(i)->state == NodeState::Full ? 1 : 0;
        return units;
    }

    AutoSpawnGun* buyer = nullptr;
    FakeButton button;
    std::string events;
};

TEST_F(AutoSpawnGunTest, BuysTheHighestUnlockedTypeThePlayerCanPay) {
    Catalog({0, 1, 3}, {100, 250, 500, 900});
    StartLevel(true);
    const struct {
        int coins;
        int expected;
    } cases[] = {{300, 1}, {1000, 3}, {250, 1}, {249, 0}, {99, -1}};
    // 1000 coins would pay for type 2 at 500, but it is locked, so type 3 at 900 is chosen. 250
    // coins pay for type 1 exactly, 249 fall back to type 0, and 99 pay for nothing, which gives
    // -1.
    for (const auto& c : cases) {
        saveData->coin = c.coins;
        EXPECT_EQ(buyer->GetGunNeededId(), c.expected) << c.coins << " coins";
    }

    saveData->coin = 300;
    buyer->SpawnGun();
    EXPECT_EQ(Describe().find('1') != std::string::npos, true) << Describe();
    EXPECT_EQ(saveData->coin, 50);
    EXPECT_EQ(events, "coin done:1 ");
}

TEST_F(AutoSpawnGunTest, APurchaseRaisesThePriceByTheStepTimesTheLevelAndSavesIt) {
    const struct {
        int level;
        int expectedPrice;
    } cases[] = {{2, 200}, {0, 150}, {1, 150}};
    // The new price is 100 plus 50 times the level, with level 0 counted as 1: level 2 gives 200,
    // levels 0 and 1 give 150. The purchase itself still costs the old 100.
    for (const auto& c : cases) {
        Layout(std::vector<int>(kSlots, -1));
        Catalog({0, 1}, {1000000, 100});
        Gun(1).level = c.level;
        Gun(1).buyingPriceUp = 50;
        StartLevel(true);
        saveData->coin = 500;
        buyer->SpawnGun();
        EXPECT_EQ(saveData->coin, 400) << "the catalog price, level " << c.level;
        EXPECT_EQ(Gun(1).buyingPrice, c.expectedPrice) << "level " << c.level;
        const engine::Json stored = engine::Json::parse(Pref::GameData());
        // The stat is a JSON document stored as a string inside the save, so it needs a second
        // parse.
        const engine::Json record = engine::Json::parse(stored["gunStats"][1]["stat"].get<std::string>());
        EXPECT_EQ(record["buyingPrice"], c.expectedPrice) << "the raised price is saved, level " << c.level;
        EXPECT_EQ(stored["coin"], 400);
        EXPECT_EQ(events, "coin done:1 ");
        EXPECT_EQ(button.uiCalls.back(), "on " + Gun(1).thumb) << "the button shows what was bought";
    }
}

TEST_F(AutoSpawnGunTest, APeriodThatEndsWhenNothingCanBeBoughtBuysNothing) {
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"a drag in progress", [] { BoardController::state = BoardState::Dragging; }},
        {"a game that is not playing", [] { GameController::state = GameState::Pausing; }},
        {"a full board", [this] { Layout(std::vector<int>(kSlots, 0)); }},
        {"too few coins", [this] { saveData->coin = 99; }},
        {"no unlocked type",
         [this] {
             Catalog({}, {});
             // The buyer's list was built at the level start, so it has to be rebuilt before the
             // emptied catalog counts.
             buyer->UpdateGunUnlockeds();
         }},
    };
    // Each round first restores a state in which a purchase would succeed, including the static
    // states that the round before may have changed. `prepare` then breaks one condition, so that
    // condition alone must stop the purchase.
    for (const auto& c : cases) {
        Layout(std::vector<int>(kSlots, -1));
        Catalog({0}, {100});
        BoardController::state = BoardState::None;
        GameController::state = GameState::Playing;
        StartLevel(true);
        saveData->coin = 1000;
        c.prepare();
        // Read after `prepare`, because some cases change the coins or the board themselves.
        const int coins = saveData->coin;
        const int units = UnitsOnBoard();
        buyer->SpawnGun();
        EXPECT_EQ(saveData->coin, coins) << c.what;
        EXPECT_EQ(UnitsOnBoard(), units) << c.what;
        EXPECT_EQ(events, "") << c.what;
    }
}

TEST_F(AutoSpawnGunTest, OnePurchasePerPeriodAndADraggedPeriodWaitsAFullPeriod) {
    Catalog({0}, {100});
    saveData->coin = 10000;
    StartLevel(true);
    RunSeconds(0.9);
    EXPECT_EQ(UnitsOnBoard(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(UnitsOnBoard(), 1) << "the first period has ended";

    // The first purchase falls at about 1.0 s. The drag lasts from 1.8 to 2.2 s and covers the end
    // of the second period at 2.0 s. Nothing is made up at the release: the board still has one
    // unit at 2.8 s and gets the second by 3.1 s.
    RunSeconds(0.7);
    BoardController::state = BoardState::Dragging;
    RunSeconds(0.4);
    EXPECT_EQ(UnitsOnBoard(), 1) << "the period ended during the drag";
    BoardController::state = BoardState::None;
    RunSeconds(0.6);
    EXPECT_EQ(UnitsOnBoard(), 1) << "the next attempt is a full period after the skipped one";
    RunSeconds(0.3);
    EXPECT_EQ(UnitsOnBoard(), 2);
    ASSERT_FALSE(button.cooldowns.empty());
    EXPECT_GT(button.cooldowns.front(), button.cooldowns[10]) << "the countdown runs down";
}

TEST_F(AutoSpawnGunTest, AMergedNewTypeBecomesEligibleTwoSecondsLater) {
    Catalog({0}, {100, 200});
    // The buyer stays switched off, so no purchase can change the board during the wait.
    StartLevel(false);
    Layout({0, 0, -1, -1, -1, -1});
    DragPath({SlotPoint(0), SlotPoint(1)});
    ASSERT_EQ(Describe(), ". 1 . . . .");
    ASSERT_TRUE(saveData->IsGunUnlocked(1)) << "the board recorded the unlock";
    // The save knows the new type at once, while the buyer's own list follows only after the
    // delay.
    EXPECT_EQ(buyer->GunUnlockeds().count(1), 0u);
    RunSeconds(1.8);
    EXPECT_EQ(buyer->GunUnlockeds().count(1), 0u);
    RunSeconds(0.2);
    EXPECT_EQ(buyer->GunUnlockeds().count(1), 1u) << "2 s after the merge";
}

TEST_F(AutoSpawnGunTest, TheEndOfTheLevelCancelsAWaitingRebuild) {
    Catalog({0}, {100, 200});
    StartLevel(false);
    Layout({0, 0, -1, -1, -1, -1});
    DragPath({SlotPoint(0), SlotPoint(1)});
    Post(GameState::Gameover);
    // Longer than the 2 s delay, so a rebuild that was still waiting would have shown by now.
    RunSeconds(2.5);
    EXPECT_EQ(buyer->GunUnlockeds().count(1), 0u);
}

TEST_F(AutoSpawnGunTest, TheSwitchRestartsTheCountdownAndIsSaved) {
    StartLevel(false);
    EXPECT_EQ(button.uiCalls, std::vector<std::string>{"off"});
    buyer->AutoSpawnTrigger();
    EXPECT_TRUE(buyer->IsActive());
    EXPECT_FLOAT_EQ(buyer->Progress(), 1.0f);
    EXPECT_TRUE(saveData->setting.isAutoSpawnGun);
    EXPECT_NE(Pref::GameData().find("\"isAutoSpawnGun\":true"), std::string::npos);
    RunSeconds(0.5);
    EXPECT_LT(buyer->Progress(), 0.6f);
    buyer->AutoSpawnTrigger();
    buyer->AutoSpawnTrigger();
    EXPECT_FLOAT_EQ(buyer->Progress(), 1.0f) << "off and on again: a full period";
    // The whole history is compared, so an extra refresh without a change of the switch would fail
    // here.
    EXPECT_EQ(button.uiCalls, (std::vector<std::string>{"off", "on", "off", "on"}));

    // Switches the buyer off first, so that being active after the next start can only come from
    // the saved setting.
    buyer->AutoSpawnTrigger();
    StartLevel(true);
    EXPECT_TRUE(buyer->IsActive()) << "the next level starts with the saved switch";
}

TEST_F(AutoSpawnGunTest, SwitchedOffItNeverBuys) {
    Catalog({0}, {100});
    // Coins, an unlocked type and an empty board are all there for three full periods, so only the
    // switch holds the purchase back.
    saveData->coin = 10000;
    StartLevel(false);
    RunSeconds(3.0);
    EXPECT_EQ(UnitsOnBoard(), 0);
    EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace Corvane::Brasswing
