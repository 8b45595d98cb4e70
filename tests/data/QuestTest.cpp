#include "data/Quest.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using QuestTest = test::HeadlessTest;

TEST_F(QuestTest, DescriptionNamesTheRequiredAmount) {
    Quest quest;
    quest.amountRequired = 10;
    const struct {
        QuestType type;
        const char* text;
    } cases[] = {
        {QuestType::LevelUnlock, "Unlock 10 Levels"},
        {QuestType::WarriorUnlock, "Unlock 10 Warriors"},
        {QuestType::EnemyKill, "Kill 10 Enemies"},
        {QuestType::UseSkill, "Use 10 Skills"},
        {QuestType::UseBooster, "Use 10 Boosters"},
        {QuestType::WavePassed, "Pass 10 Waves"},
        {QuestType::UpgradeShield, "Upgrade Shield 10 Times"},
        {QuestType::OpenChest, "Open 10 Chests"},
        {static_cast<QuestType>(8), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(quest.GetQuestDesctiption(c.type), c.text);
}

TEST_F(QuestTest, CompletionAndClaimReadTheProgressRecord) {
    Quest quest;
    quest.amountRequired = 50;
    EXPECT_FALSE(quest.IsCompleted(0)) << "no save data";

    UserDataHandler* saveData = engine::GameObject::Create("UserData")->AddComponent<UserDataHandler>();
    saveData->questStates = {{49, false}, {50, true}};
    EXPECT_FALSE(quest.IsCompleted(0));
    EXPECT_TRUE(quest.IsCompleted(1));
    EXPECT_FALSE(quest.IsClaimed(0));
    EXPECT_TRUE(quest.IsClaimed(1));
    EXPECT_FALSE(quest.IsCompleted(2)) << "no progress record";
    EXPECT_FALSE(quest.IsClaimed(-1));
}

}  // namespace
}  // namespace Corvane::Brasswing
