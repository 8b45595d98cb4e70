/*
 * Checks the shield's rules for hits, repairs, upgrades and prices, together with the wall and the
 * limit area that end a level or clear the field. The fixture holds a shield of 100 that is loaded
 * by Init, with counters on the events it posts. Coins live in the shared save and levels and
 * prices in shieldStat, so tests set those and read the shield's reaction. Calling Init again
 * stands for a replay: durability is full and the prices are back at their starting values.
 */
#include "combat/Shield.h"

#include "combat/BattleWall.h"
#include "combat/LimitArea.h"
#include "combat/LimitAreaSceneFitter.h"
#include "data/PassiveSkillSO.h"
#include "data/Pref.h"
#include "engine/render/Camera.h"
#include "framework/GameplayAction.h"
#include "prefabs/BoardArt.h"
#include "tests/combat/CombatTestKit.h"

#include <gtest/gtest.h>

namespace {

using Corvane::ActionEventDispatcher::ActionManagerExtension;
using Corvane::ActionEventDispatcher::GameplayAction;
using Corvane::Brasswing::CombatSeams;
using Corvane::Brasswing::GameController;
using Corvane::Brasswing::GameState;
using Corvane::Brasswing::Shield;

class ShieldTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        BuildWorld();
        shield = BuildShield(100.0f);
        RunFrames(1);
        shield->Init();
        // Kept as pointers because the counters are bound here and not at construction, and
        // because a test can reset them through the pointer.
        lost = &Count(GameState::Gameover);
        hit = &Count(GameplayAction::SHIELD_HITTED);
    }

    // Returns nothing and promises no success: it tries a repair or, with false, an upgrade, and
    // counts which callback ran. The counts add up over the whole test, so a later check includes
    // earlier calls.
    void Succeeds(bool repair) {
        const auto onSuccess = [this] { ++successes; };
        const auto onFailure = [this] { ++failures; };
        if (repair)
            shield->Repair(onSuccess, onFailure);
        else
            shield->Upgrade(onSuccess, onFailure);
    }

    Shield* shield = nullptr;
    int* lost = nullptr;
    int* hit = nullptr;
    int successes = 0;
    int failures = 0;
};

TEST_F(ShieldTest, AHitOfExactlyWhatIsLeftLosesTheLevel) {
    // A hit posts one of the two events and not both. With 0.01 left it is a hit; with exactly 0
    // or less it is a loss.
    struct Case {
        float damage;
        int losses;
        int hits;
    };
    for (const Case& c : {Case{99.99f, 0, 1}, Case{100.0f, 1, 0}, Case{250.0f, 1, 0}}) {
        // Refills the shield for each case. The third case also relies on the state still being
        // Playing after the loss in the second, since a shield takes no hits otherwise.
        shield->Init();
        *lost = 0;
        *hit = 0;
        shield->TakeDamage(c.damage);
        EXPECT_EQ(*lost, c.losses) << c.damage;
        EXPECT_EQ(*hit, c.hits) << c.damage;
    }
    // The last case took 250 from 100, so the rate is -1.5. Whatever displays it has to cope with
    // values below 0.
    EXPECT_LT(shield->DurabilityRemainingRate(), 0.0f) << "no lower clamp after a breaking hit";
}

TEST_F(ShieldTest, EveryHitThatLeavesItStandingPlaysTheHitEffect) {
    const int before = effectsEnabled["fx_hit"];
    shield->TakeDamage(10.0f);
    shield->TakeDamage(10.0f);
    EXPECT_EQ(effectsEnabled["fx_hit"], before + 2);
    // 80 are left at this point, so 500 breaks the shield, and that path does not play the hit
    // effect.
    shield->TakeDamage(500.0f);
    EXPECT_EQ(effectsEnabled["fx_hit"], before + 2) << "a breaking hit loses the level instead";
}

TEST_F(ShieldTest, HitsChangeNothingUnlessPlayingAndNotInvincible) {
    GameController::state = GameState::Pausing;
    shield->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(shield->Durability(), 100.0f);

    GameController::state = GameState::Playing;
    test::FakeBoosters boosters;
    boosters.invincible = true;
    CombatSeams::Boosters().Install(&boosters);
    // The shield is told of a changed booster by this event, so it is posted after the flag is set
    // and again after it is cleared.
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::SKILL_BOOSTER_UPDATE);
    shield->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(shield->Durability(), 100.0f);
    EXPECT_EQ(*hit, 0);

    boosters.invincible = false;
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::SKILL_BOOSTER_UPDATE);
    shield->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(shield->Durability(), 90.0f);
    EXPECT_EQ(*hit, 1);
}

TEST_F(ShieldTest, RepairsCostMoreWithinALevelAndThePriceResetsOnReplay) {
    shieldStat->level = 3;
    shield->Init();
    save->coin = 1000;
    int& repaired = Count(GameplayAction::REPAIR_SHIELD);

    // A full shield turns the repair down without running either callback: failures is still
    // expected to be 1 at the end, and that one comes from the lack of coins.
    Succeeds(true);
    EXPECT_EQ(successes, 0) << "a full shield is not repaired";
    EXPECT_EQ(save->coin, 1000);

    EXPECT_EQ(shield->RepairPrice(), 130);
    shield->TakeDamage(30.0f);
    Succeeds(true);
    EXPECT_EQ(save->coin, 870);
    EXPECT_FLOAT_EQ(shield->Durability(), 100.0f);
    // The first repair raises the price from 130 to 160, so the coins go 1000, 870, 710. The price
    // is charged first and raised afterwards.
    EXPECT_EQ(shield->RepairPrice(), 160);
    shield->TakeDamage(30.0f);
    Succeeds(true);
    EXPECT_EQ(save->coin, 710);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(repaired, 2);
    EXPECT_NE(Corvane::Brasswing::Pref::GameData().find("\"coin\":710"), std::string::npos) << "the repair is saved";

    // Refills the shield and drops the raised price. The hit of 30 then leaves 70, and the refused
    // repair must not change it.
    shield->Init();
    EXPECT_EQ(shield->RepairPrice(), 130);
    save->coin = 10;
    shield->TakeDamage(30.0f);
    Succeeds(true);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(save->coin, 10);
    EXPECT_FLOAT_EQ(shield->Durability(), 70.0f);
}

TEST_F(ShieldTest, AnUpgradeIsPaidSavedAndReloadsTheShield) {
    save->coin = 200;
    int& upgraded = Count(GameplayAction::UPGRADE_SHEILD);
    shield->TakeDamage(30.0f);
    // 200 - 130 leaves 70 coins. The damage taken before shows that an upgrade also refills the
    // shield, to the durability of the new level.
    Succeeds(false);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(save->coin, 70);
    EXPECT_EQ(shieldStat->level, 1);
    EXPECT_FLOAT_EQ(shield->Durability(), shieldStat->durability) << "back to the new full durability";
    EXPECT_EQ(shield->UpgradePrice(), shieldStat->upgradePrice);

    Succeeds(false);
    EXPECT_EQ(failures, 1) << "not enough coins";
    EXPECT_EQ(save->coin, 70);

    shieldStat->level = shieldStat->maxLevel;
    // Far more coins than any price here, so the level limit is the one reason left for nothing to
    // happen.
    save->coin = 100000;
    Succeeds(false);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1) << "at the maximum level neither callback runs";
    EXPECT_EQ(save->coin, 100000);
    EXPECT_EQ(upgraded, 1);
}

TEST_F(ShieldTest, EachPassiveSkillUpgradeLowersTheOfferedUpgradePrice) {
    auto skill = std::make_shared<Corvane::Brasswing::PassiveSkillSO>();
    skill->type = Corvane::Brasswing::PassiveSkillType::REDUCE_UPGRADE_PRICE;
    skill->bonusRate = 0.25f;
    catalog->skillShopData->skillStats = {skill};
    ASSERT_EQ(shield->UpgradePrice(), 130);
    // The reduction is applied when the event arrives, to the price offered at that time. It
    // compounds: 130 x 0.25 = 32.5 becomes 32 and leaves 98, then 98 x 0.25 = 24.5 becomes 24 and
    // leaves 74. Halves go to the even number; rounding them up would give 97 at the first step.
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::UPGRADE_SKILL);
    EXPECT_EQ(shield->UpgradePrice(), 98) << "32.5 off rounds to 32";
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::UPGRADE_SKILL);
    EXPECT_EQ(shield->UpgradePrice(), 74) << "24.5 off rounds to 24";
    shield->Init();
    EXPECT_EQ(shield->UpgradePrice(), 130);
}

TEST_F(ShieldTest, AnEnemyReachingTheBattleWallLosesTheLevelWithDurabilityLeft) {
    {
        engine::ConstructionScope construction;
        engine::GameObject* wall = engine::GameObject::Create("BattleWall");
        wall->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
        auto* box = wall->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.5f, 6.0f});
        box->SetIsTrigger(true);
        wall->AddComponent<Corvane::Brasswing::BattleWall>();
    }
    // The crate overlaps the wall in the same place as the enemy released below, so the difference
    // in outcome comes from what the object is and not from where it stands.
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    crate->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    crate->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_EQ(*lost, 0) << "only enemies lose the level";

    Corvane::Brasswing::Enemy* enemy = Release("grunt", -1.0f);
    ASSERT_NE(enemy, nullptr);
    RunFrames(2);
    EXPECT_EQ(*lost, 1);
    // Still full, which shows that this loss does not go through the shield's damage at all.
    EXPECT_FLOAT_EQ(shield->Durability(), 100.0f);
}

TEST_F(ShieldTest, TheLimitAreaSendsWhateverLeavesItBackToItsPool) {
    {
        engine::ConstructionScope construction;
        engine::GameObject* area = engine::GameObject::Create("LimitArea");
        auto* box = area->AddComponent<engine::BoxCollider2D>();
        box->SetSize({20.0f, 20.0f});
        box->SetIsTrigger(true);
        area->AddComponent<Corvane::Brasswing::LimitArea>();
    }
    Corvane::Brasswing::Enemy* enemy = Release("grunt", 2.0f);
    // The enemy has to be inside for some frames first, because the area reacts to something
    // leaving it. The box reaches from -10 to 10, so x = 30 is well outside.
    RunFrames(2);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    enemy->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

TEST_F(ShieldTest, TheLimitAreaFitterPutsTheAreaAtTheLeftEdgeOfTheView) {
    // A fixed aspect makes the width known: 10.8 units, so the left edge lies at -5.4 and the
    // offset of -1 gives -6.4. The vertical offset is used as it is.
    Corvane::Brasswing::BoardArt::BuildCamera()->GetComponent<engine::Camera>()->SetAspect(540.0f / 960.0f);
    engine::GameObject* area = engine::GameObject::Create("LimitArea");
    auto* fitter = area->AddComponent<Corvane::Brasswing::LimitAreaSceneFitter>();
    // Set before the first frame, in which the fitter places the area.
    fitter->offset = {-1.0f, 2.0f};
    RunFrames(1);
    const engine::Vector3 position = area->transform()->position();
    EXPECT_NEAR(position.x, -6.4f, 1e-3f) << "-1 from the left edge of a 10.8 wide view";
    EXPECT_FLOAT_EQ(position.y, 2.0f);
}

TEST_F(ShieldTest, TheLevelFlowReloadsItThroughItsShieldInterface) {
    // The call goes through the interface that the level controller uses, and LoadStats must
    // refill the shield from 60 to 100 just as Init does.
    Corvane::Brasswing::ILevelShield& levelShield = *shield;
    shield->TakeDamage(40.0f);
    levelShield.LoadStats();
    EXPECT_FLOAT_EQ(shield->Durability(), 100.0f);
}

}  // namespace
