/*
 * Launches the game with a full purse, buys boosters and checks what the fight makes of them. The
 * manager is registered with CombatSeams under two interfaces, and the guns, enemies and shields
 * built here are real ones, so a break anywhere between a purchase and the resulting damage, coin
 * count or durability shows up as a wrong number. Receivers that exist at the time of a purchase
 * have to react to it, while one built later has to find the running booster. Expiry takes two
 * steps in these tests: the clock is moved first, then UpdateAction is called on the controller to
 * evaluate the elapsed time.
 */
#include "skills/BoosterManager.h"

#include "combat/CombatSeams.h"
#include "combat/EnemyBonusReceiver.h"
#include "combat/GunBonusReceiver.h"
#include "combat/GunController.h"
#include "combat/Shield.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "level/GameController.h"
#include "prefabs/ShieldPrefab.h"
#include "prefabs/UnitPrefabs.h"
#include "tests/skills/BoosterKit.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Corvane::Brasswing {
namespace {

using namespace std::chrono;

class BoosterManagerTest : public test::BoosterLaunchTest {
protected:
    // The base launch runs first because the coins go to the game it sets up. The sum has to cover
    // the purchases of a test, which make up to two, or Buy would not answer "bought".
    void SetUp() override {
        BoosterLaunchTest::SetUp();
        GiveCoins(100'000);
    }
    // Looked up through objects on each call instead of being stored, so it follows whatever
    // manager the launched game holds at that moment.
    BoosterManager* Manager() const { return objects.boosters; }
};

TEST_F(BoosterManagerTest, TheDataSceneHoldsOneControllerPerBoosterAndIsTheFightsSource) {
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(BoosterManager::Ins(), Manager());
    ASSERT_EQ(Manager()->boosterControllers.size(), 4u);
    // The same manager is registered as two different interfaces. The casts choose the matching
    // base, since a pointer to one base of an object need not hold the same address as a pointer
    // to another.
    EXPECT_EQ(CombatSeams::Boosters().Get(), static_cast<ICombatBoosters*>(Manager()));
    EXPECT_EQ(CombatSeams::GunBoosters().Get(), static_cast<IGunBoosters*>(Manager()));

    // Deactivating the object has to withdraw both registrations, so that combat finds null
    // instead of a manager that is switched off. Activating it has to register the manager again.
    Manager()->gameObject()->SetActive(false);
    EXPECT_EQ(CombatSeams::Boosters().Get(), nullptr) << "removed while disabled";
    EXPECT_EQ(CombatSeams::GunBoosters().Get(), nullptr);
    Manager()->gameObject()->SetActive(true);
    EXPECT_NE(CombatSeams::Boosters().Get(), nullptr);
}

TEST_F(BoosterManagerTest, ActiveBoostersAreListedInControllerOrder) {
    EXPECT_TRUE(Manager()->GetActiveBoosterCtrs().empty());
    // Bought in the reverse of the controller order, so a list kept in order of purchase would
    // fail the checks on active[0] and active[1].
    EXPECT_EQ(Buy(BoosterType::INVINCIBLE_SHIELD), "bought");
    EXPECT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought");
    const std::vector<BoosterController*> active = Manager()->GetActiveBoosterCtrs();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->type, BoosterType::DOUBLE_GUN_DAMAGE) << "list order, not purchase order";
    EXPECT_EQ(active[1]->type, BoosterType::INVINCIBLE_SHIELD);
    EXPECT_TRUE(Manager()->IsHaveBoosterActive());
    EXPECT_TRUE(CombatSeams::IsInvincibleShieldActive());
    EXPECT_FALSE(CombatSeams::IsDoubleEnemyCoinActive());

    // Ending the booster directly gives the state of a finished countdown without moving the
    // clock.
    active[0]->DeactiveBooster();
    EXPECT_FALSE(Manager()->IsBoosterActive(BoosterType::DOUBLE_GUN_DAMAGE)) << "a countdown that reached zero";
}

TEST_F(BoosterManagerTest, AMissingControllerCountsAsInactiveAndCannotBeBought) {
    BoosterController* coins = Manager()->GetBoosterCtr(BoosterType::DOUBLE_ENEMY_COIN);
    ASSERT_NE(coins, nullptr);
    // The booster is running before its controller goes, so the later answer "inactive" comes from
    // the missing controller and not from a booster that was never started.
    EXPECT_EQ(Buy(BoosterType::DOUBLE_ENEMY_COIN), "bought");
    engine::Object::Destroy(coins->gameObject());
    // The frame lets the destruction take effect before the lookup below expects null.
    RunFrames(1);
    EXPECT_EQ(Manager()->GetBoosterCtr(BoosterType::DOUBLE_ENEMY_COIN), nullptr);
    EXPECT_FALSE(Manager()->IsBoosterActive(BoosterType::DOUBLE_ENEMY_COIN));
    // Read after the successful purchase, so the comparison below covers just the refused one.
    const int coinsBefore = objects.saveData->coin;
    engine::LogCapture log;
    EXPECT_EQ(Buy(BoosterType::DOUBLE_ENEMY_COIN), "") << "neither callback";
    EXPECT_EQ(objects.saveData->coin, coinsBefore);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No DOUBLE_ENEMY_COIN booster to buy"));
}

TEST_F(BoosterManagerTest, DoubleGunDamageDoublesARealGunsDamage) {
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    UnitPrefabs::BuildUnit(*unit, 0, assets->catalog.gunShop->gunStats[0], *assets->units);
    GunController* gun = unit->GetComponentInChildren<GunController>();
    ASSERT_NE(gun, nullptr);
    gun->Init(0);
    const GunBonusReceiver* receiver = gun->gameObject()->GetComponent<GunBonusReceiver>();
    ASSERT_NE(receiver, nullptr);
    // Gun 0 deals 5 less a miss of up to 15 %: 4.25 to 5, and 8.5 to 10 doubled.
    for (int roll = 0; roll < 20; ++roll) {
        // The two bounds are tested on separate rolls, and the loop repeats them because a single
        // roll could fall inside the range by luck.
        EXPECT_GE(receiver->GetRealNormalDamage(), 4.25f);
        EXPECT_LE(receiver->GetRealNormalDamage(), 5.0f);
    }
    ASSERT_EQ(Buy(BoosterType::DOUBLE_GUN_DAMAGE), "bought");
    EXPECT_TRUE(receiver->IsDoubleDmgBoosterActive()) << "read again on the booster update";
    EXPECT_FALSE(receiver->IsDoubleFRBoosterActive());
    for (int roll = 0; roll < 20; ++roll) {
        EXPECT_GE(receiver->GetRealNormalDamage(), 8.5f);
        EXPECT_LE(receiver->GetRealNormalDamage(), 10.0f);
    }

    // UpdateAction is called by hand after the clock moves, so the expiry is evaluated here
    // without running frames. The upper bound of 5 is enough afterwards, because a doubled roll is
    // at least 8.5.
    clock->Advance(seconds{300});
    Manager()->GetBoosterCtr(BoosterType::DOUBLE_GUN_DAMAGE)->UpdateAction();
    EXPECT_FALSE(receiver->IsDoubleDmgBoosterActive()) << "an expired booster stops doubling";
    EXPECT_LE(receiver->GetRealNormalDamage(), 5.0f);
}

TEST_F(BoosterManagerTest, DoubleFireRateHalvesARealGunsTimeBetweenBursts) {
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    UnitPrefabs::BuildUnit(*unit, 0, assets->catalog.gunShop->gunStats[0], *assets->units);
    GunController* gun = unit->GetComponentInChildren<GunController>();
    ASSERT_NE(gun, nullptr);
    gun->Init(0);
    const GunBonusReceiver* receiver = gun->gameObject()->GetComponent<GunBonusReceiver>();
    // The rate is a time between bursts, so a doubled rate of fire is a smaller number: 1.2 / 2 =
    // 0.6.
    EXPECT_FLOAT_EQ(receiver->GetRealFireRate(), 1.2f);
    ASSERT_EQ(Buy(BoosterType::DOUBLE_GUN_FIRE_RATE), "bought");
    EXPECT_FLOAT_EQ(receiver->GetRealFireRate(), 0.6f);
    EXPECT_FALSE(receiver->IsDoubleDmgBoosterActive());
}

TEST_F(BoosterManagerTest, DoubleEnemyCoinDoublesWhatAnEnemyDrops) {
    auto* receiver = engine::GameObject::Create("Enemy")->AddComponent<EnemyBonusReceiver>();
    // Called by hand for the starting state. No second call follows the purchase, so 3 turns into
    // 6 only if the receiver reacts to the booster update by itself.
    receiver->UpdateSkillBoosterBonus();
    EXPECT_EQ(receiver->GetBonusMultier(3), 3);
    ASSERT_EQ(Buy(BoosterType::DOUBLE_ENEMY_COIN), "bought");
    EXPECT_EQ(receiver->GetBonusMultier(3), 6) << "read again on the booster update";
}

TEST_F(BoosterManagerTest, InvincibleShieldStopsARealShieldTakingDamage) {
    Shield* shield = ShieldPrefab::Build(assets->catalog.shield, *assets->combat, {});
    shield->Init();
    GameController::ChangeState(GameState::Playing);
    const float full = shield->Durability();
    // Two hits of 20 count in this test, so a durability above 50 keeps the end value of full - 40
    // above zero.
    ASSERT_GT(full, 50.0f);
    shield->TakeDamage(20.0f);
    EXPECT_FLOAT_EQ(shield->Durability(), full - 20.0f);

    ASSERT_EQ(Buy(BoosterType::INVINCIBLE_SHIELD), "bought");
    shield->TakeDamage(20.0f);
    EXPECT_FLOAT_EQ(shield->Durability(), full - 20.0f) << "no damage while the booster runs";

    // The clock moves by exactly the length the controller reports, so the test follows a changed
    // duration and also shows that a booster is over at the very end of its period, not just after
    // it.
    clock->Advance(seconds{Manager()->GetBoosterCtr(BoosterType::INVINCIBLE_SHIELD)->RepeatRateSeconds()});
    Manager()->GetBoosterCtr(BoosterType::INVINCIBLE_SHIELD)->UpdateAction();
    shield->TakeDamage(20.0f);
    EXPECT_FLOAT_EQ(shield->Durability(), full - 40.0f) << "the booster has run out";
}

TEST_F(BoosterManagerTest, AShieldBuiltWhileTheBoosterRunsIsInvincibleFromTheStart) {
    // The purchase comes before the shield exists, so the shield cannot have heard of it through
    // an update and has to read the running booster while it is set up.
    ASSERT_EQ(Buy(BoosterType::INVINCIBLE_SHIELD), "bought");
    Shield* shield = ShieldPrefab::Build(assets->catalog.shield, *assets->combat, {});
    shield->Init();
    GameController::ChangeState(GameState::Playing);
    const float full = shield->Durability();
    shield->TakeDamage(20.0f);
    EXPECT_FLOAT_EQ(shield->Durability(), full) << "the next level's shield knows the running booster";
}

}  // namespace
}  // namespace Corvane::Brasswing
