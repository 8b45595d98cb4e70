// The progress door of the save data: every change of coins, unlocks and the current level.
#include "data/UserDataHandler.h"

#include "data/Pref.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// A save data with three levels, two guns and two skills, level 0, gun 0 and skill 0
// unlocked, and a listener noting the coin total each UPDATE_COIN finds.
class UserDataHandlerProgressTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        engine::GameObject* data = engine::GameObject::Create("Data");
        data->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
        save = data->AddComponent<UserDataHandler>();
        for (int id = 0; id < 3; ++id) {
            ItemStateUserData level;
            level.isUnlocked = id == 0;
            save->UpdateLevelData(id, level);
        }
        for (int id = 0; id < 2; ++id) {
            UpgradeableItemUserData item;
            item.isUnlocked = id == 0;
            save->UpdateGunData(id, item);
            save->UpdateSkillData(id, item);
        }
        ActionManagerExtension::RegisterActionEvent(save, GameplayAction::UPDATE_COIN, [this](const std::any& param) {
            coinEvents.push_back(save->coin);
            EXPECT_FALSE(param.has_value()) << "UPDATE_COIN carries no parameter";
        });
    }

    UserDataHandler* save = nullptr;
    // The coin total seen by each UPDATE_COIN, in order.
    std::vector<int> coinEvents;
};

TEST_F(UserDataHandlerProgressTest, CreditsAddAndStopAtTheLargestTotal) {
    struct Case {
        int before;
        std::int64_t amount;
        bool changed;
        int after;
        const char* what;
    };
    const Case cases[] = {
        {100, 250, true, 350, "a plain credit"},
        {100, 0, false, 100, "nothing to add"},
        {100, -30, false, 100, "a negative credit is refused"},
        {INT_MAX - 10, 25, true, INT_MAX, "saturates instead of wrapping round"},
        {INT_MAX - 10, 10, true, INT_MAX, "exactly up to the largest total"},
        {INT_MAX, 1, false, INT_MAX, "already full"},
        {5, 3'000'000'000, true, INT_MAX, "an amount beyond int"},
    };
    for (const Case& c : cases) {
        save->coin = c.before;
        coinEvents.clear();
        EXPECT_EQ(save->CreditCoins(c.amount), c.changed) << c.what;
        EXPECT_EQ(save->coin, c.after) << c.what;
        EXPECT_EQ(coinEvents, c.changed ? std::vector<int>{c.after} : std::vector<int>{})
            << c.what << ": UPDATE_COIN once with the new total, or not at all";
    }
}

TEST_F(UserDataHandlerProgressTest, SpendsTakeCoinsOnlyWhenThereAreEnough) {
    struct Case {
        int before;
        int amount;
        bool spent;
        int after;
        bool posted;
        const char* what;
    };
    const Case cases[] = {
        {500, 120, true, 380, true, "a plain spend"},
        {500, 500, true, 0, true, "exactly the total"},
        {500, 501, false, 500, false, "one coin short"},
        {0, 1, false, 0, false, "no coins"},
        {500, 0, true, 500, false, "a free item: nothing changes, nothing is posted"},
        {500, -40, false, 500, false, "a negative price is refused, not paid out"},
        {INT_MAX, INT_MAX, true, 0, true, "the largest total at once"},
    };
    for (const Case& c : cases) {
        save->coin = c.before;
        coinEvents.clear();
        EXPECT_EQ(save->SpendCoins(c.amount), c.spent) << c.what;
        EXPECT_EQ(save->coin, c.after) << c.what;
        EXPECT_EQ(coinEvents, c.posted ? std::vector<int>{c.after} : std::vector<int>{}) << c.what;
    }
}

TEST_F(UserDataHandlerProgressTest, RefusedAmountsAreLogged) {
    engine::LogCapture log;
    save->CreditCoins(-5);
    save->SpendCoins(-5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(UserDataHandlerProgressTest, UnlocksMarkExistingRecordsOnly) {
    EXPECT_TRUE(save->UnlockLevel(2));
    EXPECT_TRUE(save->IsLevelUnlocked(2));
    EXPECT_FALSE(save->IsLevelUnlocked(1)) << "only the level named";
    EXPECT_FALSE(save->UnlockLevel(3)) << "no record past the last level";
    EXPECT_EQ(save->levelStates.size(), 3u) << "and none is made";
    EXPECT_FALSE(save->UnlockLevel(-1));

    EXPECT_TRUE(save->UnlockGun(1));
    EXPECT_TRUE(save->IsGunUnlocked(1));
    EXPECT_FALSE(save->UnlockGun(2));
    EXPECT_TRUE(save->UnlockSkill(1));
    EXPECT_TRUE(save->skillStats[1].isUnlocked);
    EXPECT_FALSE(save->UnlockSkill(5));
    EXPECT_TRUE(coinEvents.empty());
}

TEST_F(UserDataHandlerProgressTest, SelectingALevelRefusesOnlyNegativeIds) {
    EXPECT_TRUE(save->SelectLevel(2));
    EXPECT_EQ(save->curLevelId, 2);
    EXPECT_TRUE(save->SelectLevel(3)) << "past the last level: every level completed";
    EXPECT_EQ(save->curLevelId, 3);
    EXPECT_FALSE(save->SelectLevel(-1));
    EXPECT_EQ(save->curLevelId, 3);
}

TEST_F(UserDataHandlerProgressTest, TheDoorChangesMemoryAndLeavesSavingToTheCaller) {
    save->SaveData();
    const std::string before = Pref::GameData();
    save->CreditCoins(10);
    save->UnlockLevel(1);
    save->SelectLevel(1);
    EXPECT_EQ(Pref::GameData(), before);
}

}  // namespace
}  // namespace Corvane::Brasswing
