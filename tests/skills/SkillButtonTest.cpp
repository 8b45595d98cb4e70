// Pressing a skill's button in the real gameplay scene, with the project's skills.
#include "combat/CombatSeams.h"
#include "data/DataGroup.h"
#include "data/QuestType.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/Prefs.h"
#include "level/GameController.h"
#include "scenes/GameplayScene.h"
#include "skills/SkillButton.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillSounds.h"
#include "tests/skills/SkillsTestKit.h"
#include "tests/support/DataSceneKit.h"

#include <gtest/gtest.h>

#include <map>

namespace test {
namespace {

using namespace Corvane::Brasswing;

// Each test starts in a level that is already playing, built from the project's own assets. SetUp
// installs its replacements before the scene loads, and TearDown takes back the ones that would
// outlive the fixture.
class SkillButtonTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Swapped in before the scene loads, so preferences the scene reads or saves go to a store
        // held in memory.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        SkillSounds::Install(&sounds);
        assets = LoadProjectAssets();
        GameplayScene::Register(assets, {1, true}, nullptr);
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        // A fatal failure here makes the test framework skip the test body, so no press is judged
        // in a level that has not begun.
        ASSERT_TRUE(runner.RunUntil([] { return GameController::state == GameState::Playing; }, 300));
        manager = SkillCollectedManager::Ins();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // The refused presses set the time scale to 0; it is shared engine state and has to be 1
        // again for whatever runs next.
        engine::Time::SetTimeScale(1.0f);
        // The recorder is a member of the fixture, so the installed pointer must be cleared before
        // the fixture is destroyed.
        SkillSounds::Install(nullptr);
        HeadlessTest::TearDown();
    }

    // The progress of every UseSkill quest, summed.
    static int UseSkillProgress() {
        int total = 0;
        // Summing over the quests lets one number show whether a press moved them. With three such
        // quests at 0, one step each takes the total from 0 to 3.
        for (const int id : DataGroup::Ins()->GetQuestIds(QuestType::UseSkill))
            total += UserDataHandler::Ins()->GetQuestData(id)->amount;
        return total;
    }

    std::shared_ptr<const GameAssets> assets;
    SkillCollectedManager* manager = nullptr;
    SoundRecorder sounds;
};

TEST_F(SkillButtonTest, AHeldSkillIsTriggeredWithItsSoundAndOneQuestStep) {
    // Without a UseSkill quest the comparison at the end would be 0 with 0 and prove nothing.
    ASSERT_FALSE(DataGroup::Ins()->GetQuestIds(QuestType::UseSkill).empty());
    const int progress = UseSkillProgress();
    manager->AddSkill(SkillCollectedType::ReduceHaftMovement, 1);
    EXPECT_TRUE(SkillButtonPress(SkillCollectedType::ReduceHaftMovement));
    EXPECT_TRUE(manager->GetSkillController(SkillCollectedType::ReduceHaftMovement)->IsTriggered());
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip,
              assets->collectedSkills->FindSkill(SkillCollectedType::ReduceHaftMovement)->stat->triggerSoundFx);
    EXPECT_EQ(UseSkillProgress(),
              progress + static_cast<int>(DataGroup::Ins()->GetQuestIds(QuestType::UseSkill).size()));

    // The skill is used up when its effect ends, not at the press, so one is still held here. The
    // refusal therefore comes from the running effect, not from an empty count.
    EXPECT_FALSE(SkillButtonPress(SkillCollectedType::ReduceHaftMovement)) << "running: refused";
    EXPECT_EQ(sounds.played.size(), 1u) << "a refused press is silent";
}

TEST_F(SkillButtonTest, PressesThatAreRefused) {
    struct Case {
        const char* what;
        int held;
        float timeScale;
        GameState state;
    };
    // Each row breaks a single condition and leaves the others as an accepted press needs them, so
    // a refusal points at that condition.
    const Case cases[] = {
        {"no skill held", 0, 1.0f, GameState::Playing},
        {"the game is paused", 1, 0.0f, GameState::Playing},
        {"the level is lost", 1, 1.0f, GameState::Gameover},
        {"the level is won", 1, 1.0f, GameState::Completed},
        {"a dialog holds the level", 1, 1.0f, GameState::Pausing},
    };
    const int progress = UseSkillProgress();
    for (const Case& c : cases) {
        // Counts add up across cases, so they are emptied first and the press sees exactly the
        // held amount of its row.
        manager->ClearAll();
        manager->AddSkill(SkillCollectedType::FreezeAllEnemy, c.held);
        engine::Time::SetTimeScale(c.timeScale);
        GameController::state = c.state;
        EXPECT_FALSE(SkillButtonPress(SkillCollectedType::FreezeAllEnemy)) << c.what;
        EXPECT_FALSE(manager->GetSkillController(SkillCollectedType::FreezeAllEnemy)->IsTriggered()) << c.what;
        // Runs under the state and time scale of the row, so a late reaction would still show up
        // in the sound and quest checks after the loop.
        RunFrames(2);
    }
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(UseSkillProgress(), progress);
}

TEST_F(SkillButtonTest, RainsTriggeredWithNoEnemyAroundDropNothingAndUseNoSkillUntilTheyEnd) {
    for (const SkillCollectedType rain : {SkillCollectedType::RainOfFireball, SkillCollectedType::RainOfMissile}) {
        manager->AddSkill(rain, 1);
        EXPECT_TRUE(SkillButtonPress(rain)) << engine::EnumName(rain);
    }
    // Gives both rains time to look for targets and drop projectiles, while staying well inside
    // their effect.
    RunFrames(3);
    for (const std::string key : {"skill_fireball", "skill_missile"}) {
        auto* pools = Corvane::Vessik::PoolersManager::Ins();
        for (const auto& item : pools->poolerItems()) {
            // Pool entries are walked by index, and an entry may be null. Active copies stay
            // listed, so a projectile in flight would be found here.
            for (std::size_t i = 0; i < item.pooledObjects.size(); ++i) {
                const engine::GameObject* copy = item.pooledObjects[i];
                if (copy != nullptr && copy->name() == key) {
                    EXPECT_FALSE(copy->activeSelf()) << key;
                }
            }
        }
    }
    // The press was accepted and the rain is still running, so its one skill is still counted.
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::RainOfFireball), 1);
}

TEST_F(SkillButtonTest, BothRainsReachTheLevelsEnemies) {
    const auto& fireballRain = *assets->collectedSkills->FindSkill(SkillCollectedType::RainOfFireball);
    // Searches the circle and layer of the fireball rain's own scan, so the wait ends when that
    // rain would find a target. The query takes a layer mask, hence the conversion from the layer
    // number.
    const auto inRange = [&] {
        return !engine::Physics2D::OverlapCircleAll(fireballRain.scan->center, fireballRain.scan->radius,
                                                    static_cast<int>(engine::LayerMask::Bit(fireballRain.scan->layer)))
                    .empty();
    };
    for (const SkillCollectedType rain : {SkillCollectedType::RainOfFireball, SkillCollectedType::RainOfMissile}) {
        SCOPED_TRACE(std::string(engine::EnumName(rain)));
        // Enemies need time to walk in. The limit is a minute at 30 frames a second, and the wait
        // is repeated for the second rain because the first may have cleared the circle.
        ASSERT_TRUE(runner.RunUntil(inRange, 60 * 30)) << "enemies come within reach";
        // The pool key is read from the rain's own data, so the test follows the project's assets.
        // The cast relies on a rain's stat being a RainOfBulletSO.
        const std::string key =
            std::dynamic_pointer_cast<RainOfBulletSO>(assets->collectedSkills->FindSkill(rain)->stat)->bulletPoolKey;
        manager->AddSkill(rain, 1);
        ASSERT_TRUE(SkillButtonPress(rain));
        // Which projectiles are flying, frame by frame; one that lands goes back to its pool
        // long before its lifetime is up.
        std::map<const engine::GameObject*, int> flightFrames;
        int landed = 0;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            auto* pools = Corvane::Vessik::PoolersManager::Ins();
            for (const auto& item : pools->poolerItems()) {
                for (std::size_t i = 0; i < item.pooledObjects.size(); ++i) {
                    const engine::GameObject* copy = item.pooledObjects[i];
                    if (copy == nullptr || copy->name() != key) continue;
                    if (copy->activeSelf()) {
                        // The first sighting creates the entry, which marks this copy as having
                        // flown.
                        ++flightFrames[copy];
                    } else if (flightFrames.erase(copy) > 0) {
                        // Erasing succeeds just once per flight. A copy seen active in frames 3 to
                        // 20 and idle in 21 counts one landing; in frame 22 nothing is left to
                        // erase. Copies that were idle all along add nothing, and a reused copy
                        // can count again.
                        ++landed;
                    }
                }
            }
        }
        EXPECT_GT(landed, 0) << "projectiles reached enemies within three seconds";
    }
}

TEST_F(SkillButtonTest, CountsCollectedInALevelSurviveTheNextSceneLoad) {
    manager->AddSkill(SkillCollectedType::RainOfMissile, 2);
    engine::SceneManager::LoadScene(std::string(GameplayScene::kName));
    RunFrames(3);
    // Comparing pointers shows that the same manager object lives on, not a new one that was given
    // equal counts.
    EXPECT_EQ(SkillCollectedManager::Ins(), manager);
    EXPECT_EQ(manager->GetInGameSkillAmount(SkillCollectedType::RainOfMissile), 2);
    EXPECT_EQ(CombatSeams::CollectedSkills().Get(), manager) << "skill drops of the next level still reach it";
}

}  // namespace
}  // namespace test
