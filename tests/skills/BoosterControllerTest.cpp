/*
 * Checks how long a bought booster runs, both while the game is open and across closing and
 * reopening it. What counts is the purchase moment stored in the save data, compared with a clock
 * the tests move by hand. A typical test gives coins, buys, advances the clock, and then either
 * calls UpdateAction for an evaluation or Relaunch to start again from the saved file. Relaunch
 * rebuilds the game's objects, so controllers are looked up again through Damage() or Booster()
 * afterwards.
 */
#include "skills/BoosterController.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "tests/skills/BoosterKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Corvane::Brasswing {
namespace {

using namespace std::chrono;
using ActionEventDispatcher::GameplayAction;

constexpr BoosterType kAllTypes[] = {BoosterType::DOUBLE_GUN_DAMAGE, BoosterType::DOUBLE_GUN_FIRE_RATE,
                                     BoosterType::DOUBLE_ENEMY_COIN, BoosterType::INVINCIBLE_SHIELD};

class BoosterControllerTest : public test::BoosterLaunchTest {
protected:
    void SetUp() override {
        BoosterLaunchTest::SetUp();
        ASSERT_NE(Damage(), nullptr);
        ASSERT_EQ(Damage()->RepeatRateSeconds(), 300) << "the cases are worked out for the shipped 300 s";
    }

    // The shipped double-damage booster: 300 s.
    BoosterController* Damage() const { return Booster(BoosterType::DOUBLE_GUN_DAMAGE); }

    int BoosterUpdates() const { return m_boosterUpdates; }
    // Counting starts at zero from this call, so tests call it after the purchase to leave out
    // updates posted by the purchase itself. The listener is registered on a component of its own
    // object.
    void CountBoosterUpdates() {
        m_boosterUpdates = 0;
        m_counter = engine::GameObject::Create("Counter")->AddComponent<engine::Behaviour>();
        ActionEventDispatcher::ActionManagerExtension::RegisterActionEvent(
            m_counter, GameplayAction::SKILL_BOOSTER_UPDATE, [this](const std::any&) { ++m_boosterUpdates; });
    }

private:
    engine::Behaviour* m_counter = nullptr;
    int m_boosterUpdates = 0;
};

TEST_F(BoosterControllerTest, TheFirstLaunchPlacesEveryRecordOneDurationBackAndSavesIt) {
    Relaunch();  // what the first launch stored is read back from the file
    ASSERT_EQ(TimeActions().size(), 4u);
    for (const BoosterType type : kAllTypes) {
        const BoosterController* booster = Booster(type);
        ASSERT_NE(booster, nullptr) << engine::EnumName(type);
        // One full duration back means the time since the record already equals the duration, so
        // nothing is left and a booster nobody bought starts inactive. For the 300 s booster the
        // record lies at the launch time minus 300.
        EXPECT_DOUBLE_EQ(StoredTime(booster), kFirstLaunchLocal - booster->stat->timeTrigger) << engine::EnumName(type);
        EXPECT_FALSE(booster->IsActive()) << engine::EnumName(type);
    }
    EXPECT_FALSE(objects.boosters->IsHaveBoosterActive());
}

TEST_F(BoosterControllerTest, ABoughtBoosterKeepsRunningWhileTheGameIsClosed) {
    struct Case {
        int closedMs;
        bool active;
        double left;
        const char* why;
    };
    // Time left is the duration minus the time since the purchase: 300 - 100 = 200 and 300 - 299.9
    // = 0.1. With the clock set back by 60 s the time since is -60, which gives 300 + 60 = 360.
    const Case cases[] = {
        {100'000, true, 200.0, "closed for 100 s"},
        {299'900, true, 0.1, "299.9 s counts as 299: still running"},
        {300'000, false, 0.0, "the full duration"},
        {1'000'000, false, 0.0, "long after"},
        {-60'000, true, 360.0, "a clock set back before the purchase: more than the duration left"},
    };
    for (const Case& c : cases) {
        // The passes share one save and one clock. Coins are set afresh and the new purchase
        // replaces the stored moment, so each case counts from its own purchase.
        GiveCoins(5'000);
        ASSERT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought") << c.why;
        ASSERT_TRUE(Damage()->IsActive()) << "running from the purchase on";
        clock->Advance(milliseconds{c.closedMs});
        Relaunch();
        EXPECT_EQ(Damage()->IsActive(), c.active) << c.why;
        EXPECT_EQ(objects.boosters->IsBoosterActive(BoosterType::DOUBLE_GUN_DAMAGE), c.active) << c.why;
        // For an ended booster the difference goes below zero, for example 300 - 1000 = -700, so
        // it is compared only while the booster runs.
        if (c.active) {
            EXPECT_NEAR(SecondsLeft(Damage()), c.left, 1e-3) << c.why;
        }
        EXPECT_FALSE(Booster(BoosterType::INVINCIBLE_SHIELD)->IsActive()) << "the others were not bought";
    }
}

TEST_F(BoosterControllerTest, AnEvaluationOfARunningBoosterReportsTheSecondsLeftAndPostsAnUpdate) {
    GiveCoins(5'000);
    ASSERT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought");
    clock->Advance(milliseconds{40'500});
    CountBoosterUpdates();
    double reported = -1.0;
    Damage()->OnBoosterRunning.AddListener([&reported](double left) { reported = left; });
    Damage()->UpdateAction();
    // 300 - 40.5 = 259.5, so the listener gets the fraction of a second too.
    EXPECT_NEAR(reported, 259.5, 1e-3);
    EXPECT_TRUE(Damage()->IsActive());
    EXPECT_EQ(BoosterUpdates(), 1);
}

TEST_F(BoosterControllerTest, AnEvaluationAfterExpiryEndsTheBoosterAndKeepsThePurchaseMoment) {
    GiveCoins(5'000);
    ASSERT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought");
    const double bought = StoredTime(Damage());
    clock->Advance(seconds{301});
    CountBoosterUpdates();
    Damage()->UpdateAction();
    EXPECT_FALSE(Damage()->IsActive());
    EXPECT_DOUBLE_EQ(StoredTime(Damage()), bought) << "the stored moment is not moved";
    EXPECT_EQ(BoosterUpdates(), 1) << "guns and the shield re-read the boosters when one ends";
    // The first evaluation turned the booster off and posted its update. This one finds it off
    // already, so the count has to stay at 1.
    Damage()->UpdateAction();
    EXPECT_EQ(BoosterUpdates(), 1) << "an inactive booster found over again changes nothing";
}

TEST_F(BoosterControllerTest, BuyingARunningBoosterRestartsTheFullDuration) {
    GiveCoins(5'000);
    const int price = Damage()->BoosterPrice();
    ASSERT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought");
    // Far enough in to tell a restart from an extension: a restart leaves 300 s, while adding the
    // durations would leave 400.
    clock->Advance(seconds{200});
    ASSERT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought");
    EXPECT_NEAR(SecondsLeft(Damage()), 300.0, 1e-3) << "time does not add up";
    EXPECT_EQ(objects.saveData->coin, 5'000 - 2 * price);
    clock->Advance(seconds{250});
    Relaunch();
    EXPECT_TRUE(Damage()->IsActive()) << "450 s after the first purchase, 250 s after the second";
    EXPECT_EQ(objects.saveData->coin, 5'000 - 2 * price) << "both purchases were saved";
}

TEST_F(BoosterControllerTest, BuyingWithoutEnoughCoinsFailsAndChangesNothing) {
    const int price = Damage()->BoosterPrice();
    GiveCoins(price - 1);
    const double stored = StoredTime(Damage());
    EXPECT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "failed");
    EXPECT_EQ(objects.saveData->coin, price - 1) << "no coins taken, none created";
    EXPECT_FALSE(Damage()->IsActive());
    EXPECT_DOUBLE_EQ(StoredTime(Damage()), stored);
    Relaunch();
    EXPECT_EQ(objects.saveData->coin, price - 1);
    EXPECT_FALSE(Damage()->IsActive());

    GiveCoins(price);
    EXPECT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought") << "exactly the price is enough";
    EXPECT_EQ(objects.saveData->coin, 0);
}

TEST_F(BoosterControllerTest, AStoredTimeThatIsNoNumberCountsAsNoRecordAtTheNextLaunch) {
    for (TimeActionUserData& record : TimeActions()) {
        // The record is found by the action name with "_time" added, and is changed in place
        // through the reference.
        if (record.key == Damage()->ActionName() + "_time") record.value = "yesterday";
    }
    objects.saveData->SaveData();
    // Moves the launch time on, so that a record placed afresh, at first launch + 10 - 300,
    // differs from the one the first launch placed at first launch - 300.
    clock->Advance(seconds{10});
    // Capturing begins before the relaunch because the bad record is reported while the game
    // starts.
    engine::LogCapture log;
    Relaunch();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "one error line for the one bad record";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "yesterday"));
    EXPECT_FALSE(Damage()->IsActive());
    EXPECT_DOUBLE_EQ(StoredTime(Damage()), kFirstLaunchLocal + 10.0 - 300.0) << "placed afresh, one duration back";
    EXPECT_EQ(TimeActions().size(), 4u) << "one record per booster, the bad one replaced";
}

TEST_F(BoosterControllerTest, AControllerDisabledAndEnabledAgainStillFollowsItsEvaluations) {
    GiveCoins(5'000);
    // Switched off and on before the purchase, so the booster can only become active through a
    // controller that has been enabled a second time.
    Damage()->gameObject()->SetActive(false);
    Damage()->gameObject()->SetActive(true);
    ASSERT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought");
    EXPECT_TRUE(Damage()->IsActive());
}

}  // namespace
}  // namespace Corvane::Brasswing
