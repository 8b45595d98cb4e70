/*
 * Checks a gun's damage rolls, its bursts and cooldown, and how it takes in boosters, skills and
 * upgrades. A unit is made from a Stat, initialised, and then either asked for GetRealDamage or
 * triggered and stepped through time while OnShoot listeners record the bullets. Stats and booster
 * flags are copied when the gun loads them, so a later change needs the matching action event
 * before it counts. Tests that expect bullets must call StartPools first.
 */
#include "combat/GunController.h"

#include "data/DataGroup.h"
#include "data/PassiveSkillSO.h"
#include "data/SkillShopSO.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "tests/combat/UnitTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Corvane::Brasswing {
namespace {

using test_kit::CombatFixture;
using test_kit::FakeBoosters;

class GunControllerTest : public CombatFixture {
protected:
    // Adds the passive skills GUN_DAMAGE_UP (rate 0.5) and CRIT_DAMAGE_UP (rate 0.25).
    void InstallSkills() {
        // Creating the DataGroup makes DataGroup::Ins() non-null, and nothing here takes it back.
        // Once called, the skills apply to the units of the rest of the test.
        auto skills = std::make_shared<SkillShopSO>();
        for (auto [type, rate] :
             {std::pair{PassiveSkillType::GUN_DAMAGE_UP, 0.5f}, std::pair{PassiveSkillType::CRIT_DAMAGE_UP, 0.25f}}) {
            auto skill = std::make_shared<PassiveSkillSO>();
            skill->type = type;
            skill->bonusRate = rate;
            skills->skillStats.push_back(skill);
        }
        engine::GameObject::Create("Catalog")->AddComponent<DataGroup>()->skillShopData = skills;
    }

    // Starts bursts as an idle unit does, every frame, and returns the times bursts began.
    std::vector<double> BurstStarts(GunController* gun, double seconds) {
        // IsShooted stays true from the start of a burst until its cooldown is over, so a change
        // from false to true across ShootTrigger marks an accepted trigger. Triggering in each
        // frame matters, as the cooldown is kept going by the triggers. Times are those of whole
        // frames, so they can be up to 1/30 s late.
        std::vector<double> starts;
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            const bool before = gun->IsShooted();
            gun->ShootTrigger();
            if (!before && gun->IsShooted()) starts.push_back(engine::Time::time());
            RunFrames(1);
        }
        return starts;
    }

    // Not active until a test installs it. Installation is by address, so tests can change the
    // flags afterwards.
    FakeBoosters boosters;
};

// One row of the damage table. A critRate of 0 or 1 takes chance out of the roll, so expected is
// an exact value.
struct DamageCase {
    const char* what;
    float critRate;
    bool doubleDamage;
    bool skills;
    float expected;
};

TEST_F(GunControllerTest, EveryBulletsDamageFollowsCritBoosterAndSkills) {
    // damage 10, no miss: critical doubles the base; the booster doubles the base again;
    // skill bonuses are flat (0.5 × 10 on every bullet, 0.25 × 20 more on critical ones)
    // and never doubled.
    const DamageCase cases[] = {
        {"normal", 0.0f, false, false, 10.0f},
        {"critical", 1.0f, false, false, 20.0f},
        {"normal, double damage", 0.0f, true, false, 20.0f},
        {"critical, double damage", 1.0f, true, false, 40.0f},
        {"normal with skills", 0.0f, false, true, 15.0f},
        {"critical with skills", 1.0f, false, true, 30.0f},
        {"normal with skills, double damage", 0.0f, true, true, 25.0f},
        {"critical with skills, double damage", 1.0f, true, true, 50.0f},
    };
    // The last row worked through: 10 x 2 for the critical x 2 for the booster is 40, then 0.5 x
    // 10 = 5 and 0.25 x 20 = 5 are added, giving 50. If the skill bonuses were doubled too, it
    // would be 60.
    GunBonusReceiver::InstallBoosters(&boosters);
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows without skills have to stay ahead of those with skills, because the installed
        // catalogue remains for the rest of the loop. The null check keeps a second one from being
        // created.
        if (c.skills && DataGroup::Ins() == nullptr) InstallSkills();
        // Set before Init, which is when the gun picks up the flag.
        boosters.doubleDamage = c.doubleDamage;
        const Unit unit = MakeUnit(Stat(10.0f, c.critRate));
        unit.gun->Init(0);
        for (int roll = 0; roll < 20; ++roll) EXPECT_FLOAT_EQ(unit.gun->GetRealDamage(), c.expected);
    }
}

TEST_F(GunControllerTest, WithoutInstalledBoostersEveryBoosterIsInactive) {
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f));
    unit.gun->Init(0);
    // The fixture must start without boosters, so this also catches a set left installed by
    // another test.
    EXPECT_EQ(GunBonusReceiver::Boosters(), nullptr);
    EXPECT_FLOAT_EQ(unit.gun->GetRealDamage(), 10.0f);
    EXPECT_FALSE(unit.gun->gameObject()->GetComponent<GunBonusReceiver>()->IsDoubleFRBoosterActive());
}

TEST_F(GunControllerTest, BoostersAreReadAgainOnEverySkillBoosterUpdate) {
    GunBonusReceiver::InstallBoosters(&boosters);
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f));
    unit.gun->Init(0);
    boosters.doubleDamage = true;
    EXPECT_FLOAT_EQ(unit.gun->GetRealDamage(), 10.0f) << "not before the update";
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(
        unit.gun, ActionEventDispatcher::GameplayAction::SKILL_BOOSTER_UPDATE);
    EXPECT_FLOAT_EQ(unit.gun->GetRealDamage(), 20.0f);
}

TEST_F(GunControllerTest, CritRateAndMissRangeShapeTheRolls) {
    // A fixed seed makes the 4000 rolls the same in each run, so the statistical limits below
    // cannot fail by chance now and then.
    engine::Random::InitState(7);
    const Unit unit = MakeUnit(Stat(10.0f, 0.25f, 1, 1.0f, 0.1f));
    unit.gun->Init(0);
    int critical = 0;
    std::set<float> distinct;
    constexpr int kRolls = 4000;
    for (int roll = 0; roll < kRolls; ++roll) {
        const float damage = unit.gun->GetRealDamage();
        distinct.insert(damage);
        // The ranges do not overlap: a normal bullet deals 9 to 10 and a critical one 18 to 20, so
        // any value above 10 is critical.
        if (damage > 10.0f) {
            ++critical;
            EXPECT_GE(damage, 18.0f);
            EXPECT_LE(damage, 20.0f);
        } else {
            EXPECT_GE(damage, 9.0f) << "a miss removes at most 10 %";
        }
    }
    // 4000 rolls at 0.25 have a standard deviation of about 0.007, so a margin of 0.03 is more
    // than four of them.
    EXPECT_NEAR(static_cast<double>(critical) / kRolls, 0.25, 0.03);
    EXPECT_GT(distinct.size(), 100u) << "the miss is rolled per bullet";
}

TEST_F(GunControllerTest, ABurstFiresEveryMuzzleOncePerShot) {
    StartPools();
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 3), 2);
    unit.gun->Init(0);
    std::vector<double> shots;
    // Raised once per bullet, so the time is recorded twice per shot with two muzzles. Both
    // bullets of a shot share a frame time, which is why the set of times holds 3 values for 6
    // entries.
    unit.gun->OnShoot.AddListener([&](engine::Transform*) { shots.push_back(engine::Time::time()); });
    const double triggered = engine::Time::time();
    unit.gun->ShootTrigger();
    RunSeconds(1.0);
    ASSERT_EQ(shots.size(), 6u) << "three shots of two bullets";
    EXPECT_EQ(std::set<double>(shots.begin(), shots.end()).size(), 3u);
    // The first shot comes after a delay and not in the trigger call: 0.08 to 0.2 s, plus up to
    // one frame at 30 frames per second.
    EXPECT_GE(shots.front() - triggered, 0.08);
    EXPECT_LE(shots.front() - triggered, 0.2 + 1.0 / 30.0);
    EXPECT_EQ(ActiveCopies(kBullet), 6);
    EXPECT_FALSE(unit.gun->IsShooting()) << "the burst ended after its closing pause";
}

TEST_F(GunControllerTest, BurstsStartOnTheCooldownWhichTheBoosterHalves) {
    StartPools();
    GunBonusReceiver::InstallBoosters(&boosters);
    const struct {
        bool doubleFireRate;
        double interval;
    } cases[] = {{false, 2.0}, {true, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doubleFireRate ? "double fire rate" : "normal fire rate");
        boosters.doubleFireRate = c.doubleFireRate;
        const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 2, 2.0f));
        unit.gun->Init(0);
        const std::vector<double> starts = BurstStarts(unit.gun, 6.5);
        // Without this check the loop below would pass on an empty list. At the longer interval of
        // 2 s, 6.5 s still leave room for three starts.
        ASSERT_GE(starts.size(), 3u);
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_NEAR(starts[i] - starts[i - 1], c.interval, 0.05 + 1.0 / 30.0);
    }
}

TEST_F(GunControllerTest, StoppingEndsTheBurstAndFreezesTheCooldown) {
    StartPools();
    // Fifty shots keep the burst running past the half second at which it is stopped, so a burst
    // that went on would raise the count during the next 3 s.
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 50, 2.0f));
    unit.gun->Init(0);
    int shots = 0;
    unit.gun->OnShoot.AddListener([&](engine::Transform*) { ++shots; });
    unit.gun->ShootTrigger();
    RunSeconds(0.5);
    unit.gun->StopShoot();
    const int shotsAtStop = shots;
    const float cooldownAtStop = unit.gun->CurFR();
    RunSeconds(3.0);
    EXPECT_EQ(shots, shotsAtStop);
    EXPECT_FLOAT_EQ(unit.gun->CurFR(), cooldownAtStop);
    // The two flags part here: IsShooting covers the burst, which is over, and IsShooted covers
    // the cooldown, which is held. If stopping cleared IsShooted, stopping and starting again
    // would skip the rest of the cooldown.
    EXPECT_TRUE(unit.gun->IsShooted()) << "the cooldown resumes with the next trigger";
    EXPECT_FALSE(unit.gun->IsShooting());
}

TEST_F(GunControllerTest, OnlyUnitsOfTheUpgradedTypeReloadTheirStats) {
    auto stat = Stat(10.0f, 0.0f);
    const Unit unit = MakeUnit(stat);
    unit.chicken->Init(2);
    // The Stat object is shared with the gun, but the gun works on loaded values, so this alone
    // changes nothing. CritDamage is twice the damage: 20 before the reload and 60 after it.
    stat->damage = 30.0f;
    // The payload is the upgraded unit type. std::any keeps the exact type int and gives it back
    // as nothing else, so a poster must not pass another integer type.
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(
        unit.chicken, ActionEventDispatcher::GameplayAction::UPGRADE_GUN, std::any(1));
    EXPECT_FLOAT_EQ(unit.gun->CritDamage(), 20.0f) << "another type was upgraded";
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(
        unit.chicken, ActionEventDispatcher::GameplayAction::UPGRADE_GUN, std::any(2));
    EXPECT_FLOAT_EQ(unit.gun->CritDamage(), 60.0f);
}

// StartPools is not called, so no bullet can be spawned. OnShoot stays silent because it is raised
// for bullets that exist, while the burst's own counter keeps running down to 0.
TEST_F(GunControllerTest, AMissingBulletPoolEndsTheShotButNotTheBurst) {
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 3), 2);
    unit.gun->Init(0);
    int shots = 0;
    unit.gun->OnShoot.AddListener([&](engine::Transform*) { ++shots; });
    unit.gun->ShootTrigger();
    RunSeconds(1.0);
    EXPECT_EQ(shots, 0) << "no pools: nothing is spawned and nothing raised";
    EXPECT_EQ(unit.gun->BulletCounting(), 0) << "the burst still ran its three shots";
}

}  // namespace
}  // namespace Corvane::Brasswing
