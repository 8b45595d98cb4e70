/*
 * Checks how an enemy's hit points, attack interval and damage follow from its starting values and
 * the current level, and how the editor preview changes those values in place. The enemy is never
 * handed the save data: setting saveData->curLevelId is enough to change what the Real getters
 * return. The preview counts its own level in editorLevel instead.
 */
#include "data/EnemyStatSO.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class EnemyStatSOTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        saveData = engine::GameObject::Create("UserData")->AddComponent<UserDataHandler>();
        enemy.hp = 100.0f;
        enemy.damage = 10.0f;
        enemy.damageMissRange = 0.5f;
        enemy.attackSpeed = 0.8f;
        enemy.minAttackSpeed = 0.3f;
        enemy.hpUpRate = 10.0f;
        enemy.damageUp = 4.0f;
        enemy.attackSpeedUp = -1.0f;
        enemy.editorMaxLevel = 4;
    }

    UserDataHandler* saveData = nullptr;
    EnemyStatSO enemy;
};

TEST_F(EnemyStatSOTest, HitPointsGrowWithTheCurrentLevel) {
    saveData->curLevelId = 0;
    EXPECT_EQ(enemy.RealHp(), 100.0f) << "level 0 adds the k = 0 term only, which is 0";
    saveData->curLevelId = 3;
    EXPECT_FLOAT_EQ(enemy.RealHp(), 115.0f) << "10 * (0 + 0.25 + 0.5 + 0.75)";
}

TEST_F(EnemyStatSOTest, AttackIntervalStaysBetweenItsBounds) {
    saveData->curLevelId = 3;
    EXPECT_FLOAT_EQ(enemy.RealAttackSpeed(), 0.8f - (0.0f + 1.0f + 2.0f + 3.0f) / 50.0f);
    // The terms 0 to 19 add up to 190, so the sum gives 0.8 - 190 / 50 = -3, which is raised to
    // 0.3.
    saveData->curLevelId = 19;
    EXPECT_EQ(enemy.RealAttackSpeed(), 0.3f) << "never faster than the minimum";
    enemy.attackSpeedUp = 2.0f;
    EXPECT_EQ(enemy.RealAttackSpeed(), 0.8f) << "never slower than the authored interval";
}

TEST_F(EnemyStatSOTest, DamageLosesAFreshRandomShareOnEveryRead) {
    saveData->curLevelId = 1;
    // At level 1 the full damage is 11, and a damageMissRange of 0.5 lets a read lose up to half,
    // so results lie between 5.5 and 11.
    const float full = 10.0f + 4.0f * 0.25f;
    bool varied = false;
    const float first = enemy.RealDamage();
    for (int i = 0; i < 50; ++i) {
        const float damage = enemy.RealDamage();
        EXPECT_GE(damage, full * 0.5f - 1e-4f);
        EXPECT_LE(damage, full + 1e-4f);
        varied = varied || damage != first;
    }
    EXPECT_TRUE(varied);
}

TEST_F(EnemyStatSOTest, PreviewStepsFromTheStartingValuesWithoutDrift) {
    // The first step adds the k = 0 term, which is 0, so two steps raise hp only by 2.5.
    enemy.attackSpeedUp = -10.0f;
    enemy.Upgrade(nullptr, nullptr);
    enemy.Upgrade(nullptr, nullptr);
    EXPECT_EQ(enemy.editorLevel, 2);
    EXPECT_FLOAT_EQ(enemy.hp, 100.0f + 10.0f * 0.25f);
    EXPECT_FLOAT_EQ(enemy.damage, 10.0f + 4.0f * 0.25f);

    // Two steps remain from editorLevel 2 to editorMaxLevel 4.
    int steps = 0;
    enemy.UpgradeToMax([&] { ++steps; });
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(enemy.IsMaxLevel());
    EXPECT_FLOAT_EQ(enemy.hp, 100.0f + 10.0f * (0.25f + 0.5f + 0.75f)) << "grown from the real starting values";
    EXPECT_EQ(enemy.attackSpeed, 0.3f) << "raised to the minimum";
}

}  // namespace
}  // namespace Corvane::Brasswing
