// A whole level played headless: a gameplay scene with two spawn points, pooled stand-in
// enemies that walk left as kinematic bodies, and a trigger area standing in for the
// shield line that takes every enemy reaching it off the field.
#include "data/DataGroup.h"
#include "data/GameConfigSO.h"
#include "data/LevelManagerSO.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "level/GameController.h"
#include "tests/level/WaveTestKit.h"
#include "tests/support/HeadlessTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Corvane::ActionEventDispatcher::ActionEventDispatcher;
using Corvane::ActionEventDispatcher::ActionManagerExtension;
using Corvane::ActionEventDispatcher::EnemyAction;
using Corvane::ActionEventDispatcher::GameplayAction;
using Corvane::Brasswing::GameController;
using Corvane::Brasswing::GameState;
using Corvane::Vornhold::Vorn_WaveController;
using testing::ElementsAre;

// Tolerance for times that fall on frames, about 0.0167 s.
constexpr double kHalfFrame = 1.0 / 60.0;
// A walker starts at x = 6 and touches the area at about x = 0.8, so it needs roughly 5.2 / 3 =
// 1.7 s to get there.
constexpr float kWalkSpeed = 3.0f;
constexpr float kSpawnX = 6.0f;

// Wave 1: two singles. Wave 2: a bundle of four with a random time between releases.
// Wave 3: a pause, then a bundle drawn from a weighted set.
const char* const kEnemySets = R"({"enemySets": [{"id": "mixed", "enemies": [
    {"enemyPoolKey": "walker_small", "weight": 3}, {"enemyPoolKey": "walker_big", "weight": 1}]}]})";
// Releases nine enemies in all: 2 in the first wave, 4 in the second and 3 in the third. The DELAY
// spawner takes time but releases nothing. The random offset is in y alone, so the walking
// distance is the same for each enemy.
const char* const kLevel = R"({"randomSpawnPos": [0, 0.2, 0], "waves": [
    {"spawners": [{"type": "SINGLE", "enemyPoolKey": "walker_small"}, {"type": "SINGLE", "enemyPoolKey": "walker_big"}]},
    {"spawners": [{"type": "BUNDLE", "totalEnemy": 4, "timeRange": [0.5, 1.0], "enemyPoolKey": "walker_small"}]},
    {"spawners": [{"type": "DELAY", "timeSpawn": 2},
                  {"type": "BUNDLE", "totalEnemy": 3, "timeSpawn": 0.5, "enemySet": "mixed"}]}]})";

// The stand-in enemy: walks toward negative x while the level is being played, stands
// still otherwise.
class WalkLeft : public engine::Behaviour {
public:
    void FixedUpdate() override {
        auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
        // Set in each physics step, so a pause takes hold without any event. The zero has to be
        // written explicitly, because a kinematic body keeps its last velocity.
        body->SetVelocity(GameController::IsPlaying() ? engine::Vector2{-kWalkSpeed, 0.0f} : engine::Vector2{});
    }
};

// Takes every enemy that walks into it off the field, as a death would: the death is
// posted and the enemy goes back to its pool.
class ClearingArea : public engine::Behaviour, public engine::ITriggerListener {
public:
    // One entry per enemy taken off, in order of time; the last one marks when the final wave
    // could end.
    std::vector<double> clearedAt;

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        clearedAt.push_back(engine::Time::time());
        // The wave learns of the death from this post, while switching the object off returns it
        // to its pool. Both are needed for a complete death.
        ActionManagerExtension::PostActionEvent(this, EnemyAction::DIE);
        other.gameObject()->SetActive(false);
    }
};

// Adds what a pooled enemy needs to walk and be noticed. The body is kinematic, so its velocity
// alone moves it, not gravity or contacts. The box reaches 0.3 to each side and meets the area,
// which reaches 0.5, when the walker's centre is at x = 0.8.
void BuildWalker(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root.AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    root.AddComponent<WalkLeft>();
}

class LevelRunTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        // Written to the same folder as the level, because the third wave refers to the set by its
        // id and both are loaded together.
        folder.Write("enemy_sets.json", kEnemySets);
        folder.Write("proof_level.json", kLevel);
        BuildDataScene();
        // Gives the data objects a frame to start before the controller wakes and asks them for
        // its level.
        RunFrames(1);
        BuildGameplayScene();
    }

    void BuildDataScene() {
        engine::GameObject::Create("Dispatcher")->AddComponent<ActionEventDispatcher>();
        engine::GameObject::Create("SaveData")->AddComponent<Corvane::Brasswing::UserDataHandler>();
        auto* catalog = engine::GameObject::Create("Catalog")->AddComponent<Corvane::Brasswing::DataGroup>();
        catalog->gameConfig = std::make_shared<Corvane::GameConfigSO>();
        catalog->levelManagerData = std::make_shared<Corvane::Brasswing::LevelManagerSO>();
        catalog->levelManagerData->waveControllers = {"proof_level"};
        // Both keys use the same builder, so the walkers differ in name only.
        pools.Install({"walker_small", "walker_big"}, BuildWalker);
        Listen(GameState::Starting, "Starting");
        Listen(GameState::Completed, "Completed");
        Listen(GameplayAction::WAVE_BEGIN, "WAVE_BEGIN");
        Listen(GameplayAction::WAVE_PASSED, "WAVE_PASSED");
    }

    void BuildGameplayScene() {
        engine::GameObject* area = engine::GameObject::Create("ClearingArea");
        area->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        auto* trigger = area->AddComponent<engine::BoxCollider2D>();
        // Ten units high, from y = -5 to 5, so both rows of walkers run into it even with their
        // random offset of 0.2.
        trigger->SetSize({1.0f, 10.0f});
        trigger->SetIsTrigger(true);
        clearing = area->AddComponent<ClearingArea>();

        // Opened after the clearing area is finished, so it covers the spawn points and the
        // controller. They wake when this function returns, by which time the controller's fields
        // are set.
        engine::ConstructionScope construction;
        std::vector<engine::Ref<engine::Transform>> spawnPoints;
        for (const float y : {-1.0f, 1.0f}) {
            engine::GameObject* point = engine::GameObject::Create("SpawnPoint");
            point->transform()->SetPosition({kSpawnX, y, 0.0f});
            spawnPoints.emplace_back(point->transform());
        }
        controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        controller->SetSpawnPoints(std::move(spawnPoints));
        controller->SetWaveAssets(std::make_shared<Corvane::Vornhold::Vorn_WaveAssets>(
            Corvane::Vornhold::Vorn_WaveAssets::Load(folder.Path())));
    }

    // Records each post by name and time, and uses two of the events for more. The first
    // WAVE_BEGIN supplies the wave controller to watch.
    template <typename Id>
    void Listen(Id id, std::string name) {
        ActionManagerExtension::RegisterActionEvent(nullptr, id, [this, name](const std::any& param) {
            events.push_back(name);
            eventTimes.push_back(engine::Time::time());
            // The flag keeps later waves from attaching the watcher again, which could record a
            // release twice.
            if (name == "WAVE_BEGIN" && !watching) {
                pools.Watch(*std::any_cast<Vorn_WaveController*>(param));
                watching = true;
            }
            // Progress has to be read inside the event, because the next wave begins in the same
            // step and the value would no longer belong to the wave that passed.
            if (name == "WAVE_PASSED")
                progressAtPass.push_back(std::any_cast<Vorn_WaveController*>(param)->WaveProgress());
        });
    }

    // Returns false if the level has not completed within 3600 frames. The last event is checked
    // as well as the state, since a dialog also puts the game into Pausing.
    bool RunUntilCompleted() {
        return runner.RunUntil(
            [&] {
                return GameController::state == GameState::Pausing && !events.empty() && events.back() == "Completed";
            },
            30 * 120);
    }

    std::vector<double> TimesOf(const std::string& name) const {
        std::vector<double> times;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i] == name) times.push_back(eventTimes[i]);
        }
        return times;
    }

    // Releases between two moments of the run.
    std::vector<double> ReleasesBetween(double from, double to) const {
        // Counts a release at the start time but leaves out one at the end time. One wave ends at
        // the moment the next begins, so a release there belongs to the later wave only. Both
        // limits are moved by 1e-9 to absorb rounding.
        std::vector<double> times;
        for (const double time : pools.Times()) {
            if (time >= from - 1e-9 && time < to - 1e-9) times.push_back(time);
        }
        return times;
    }

    test::WaveFolder folder;
    test::EnemyPools pools;
    GameController* controller = nullptr;
    ClearingArea* clearing = nullptr;
    // Set at the first WAVE_BEGIN and not cleared again.
    bool watching = false;
    // Has the same length and order as eventTimes.
    std::vector<std::string> events;
    std::vector<double> eventTimes;
    // One value per passed wave; 1.0 means the wave was finished completely.
    std::vector<float> progressAtPass;
};

// Compares one complete run with the level text above. The event order is checked first, since the
// indices used afterwards rely on three begins and three passes.
TEST_F(LevelRunTest, PlaysFromStartingToCompletedInOrderAndOnTime) {
    ASSERT_TRUE(RunUntilCompleted());

    EXPECT_THAT(events, ElementsAre("Starting", "WAVE_BEGIN", "WAVE_PASSED", "WAVE_BEGIN", "WAVE_PASSED", "WAVE_BEGIN",
                                    "WAVE_PASSED", "Completed"));
    const std::vector<double> begins = TimesOf("WAVE_BEGIN");
    const std::vector<double> passes = TimesOf("WAVE_PASSED");
    EXPECT_NEAR(begins[0] - TimesOf("Starting")[0], 1.0, kHalfFrame) << "first wave one second after the start";
    EXPECT_NEAR(begins[1], passes[0], 1e-9) << "the next wave starts in the step that ends the last";
    EXPECT_NEAR(begins[2], passes[1], 1e-9);
    EXPECT_NEAR(TimesOf("Completed")[0] - passes[2], 1.5, kHalfFrame) << "completion 1.5 s after the final wave";

    // Wave 1: both singles at once. Wave 2: random gaps. Wave 3: the pause, then 0.5 s gaps.
    EXPECT_EQ(ReleasesBetween(begins[0], begins[0] + 1e-6).size(), 2u);
    const std::vector<double> bundle = ReleasesBetween(begins[1], passes[1]);
    ASSERT_EQ(bundle.size(), 4u);
    // The gaps are drawn between 0.5 and 1.0 s and releases happen on frames, so up to two
    // tolerances are added at the top: a gap may measure about 1.033 s.
    for (std::size_t i = 1; i < bundle.size(); ++i) {
        EXPECT_GE(bundle[i] - bundle[i - 1], 0.5 - kHalfFrame);
        EXPECT_LE(bundle[i] - bundle[i - 1], 1.0 + 2 * kHalfFrame);
    }
    const std::vector<double> last = ReleasesBetween(begins[2], passes[2]);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_NEAR(last[0] - begins[2], 2.0, kHalfFrame) << "the delay holds the first release";
    EXPECT_NEAR(last[2] - last[1], 0.5, kHalfFrame);

    // Every enemy walked into the area, was taken off and counted into its wave.
    ASSERT_EQ(pools.releases.size(), 9u);
    // One clearing per release, 2 + 4 + 3, so no enemy was cleared twice or left behind.
    EXPECT_EQ(clearing->clearedAt.size(), 9u);
    for (const auto& release : pools.releases) {
        ASSERT_NE(release.enemy, nullptr) << release.key;
        EXPECT_FALSE(release.enemy->activeSelf());
        // Each walker must have got beyond x = 2. It is normally stopped near 0.8, so the limit
        // leaves room for the distance covered in one step.
        EXPECT_LT(release.enemy->transform()->position().x, kSpawnX - 4.0f) << "walked left";
        EXPECT_TRUE(release.key == "walker_small" || release.key == "walker_big");
    }
    EXPECT_THAT(progressAtPass, ElementsAre(1.0f, 1.0f, 1.0f));
    // Each wave ends at the first half-second check after its last enemy went off.
    const double lastCleared = clearing->clearedAt.back();
    // The wave cannot pass before its last enemy is gone, and the check every half second finds
    // that at most about 0.517 s later.
    EXPECT_GT(passes[2], lastCleared);
    EXPECT_LE(passes[2] - lastCleared, 0.5 + kHalfFrame);

    EXPECT_EQ(Corvane::Brasswing::UserDataHandler::Ins()->curLevelId, 1);
}

TEST_F(LevelRunTest, PausedPlayHoldsBundlesAndWalkersBack) {
    // Waits for the second wave, whose bundle releases its enemies over time and so can be
    // interrupted.
    ASSERT_TRUE(runner.RunUntil([&] { return std::count(events.begin(), events.end(), "WAVE_BEGIN") == 2; }, 30 * 60));
    // Lets the bundle make its first release, so there is a walker to observe and more enemies
    // still to come.
    RunFrames(3);
    const std::size_t releasedBeforePause = pools.releases.size();
    engine::GameObject* walker = pools.releases.back().enemy;
    GameController::ChangeState(GameState::Pausing);  // a dialog opens
    // Gives the walkers a physics step in which to set their velocity to zero. A position read any
    // earlier could still change.
    RunFrames(2);
    const float standingAt = walker->transform()->position().x;
    // Three times the longest gap of 1.0 s, so a bundle that ignored the pause would certainly
    // have released another enemy.
    RunSeconds(3.0);

    EXPECT_EQ(pools.releases.size(), releasedBeforePause) << "no bundle release while paused";
    EXPECT_FLOAT_EQ(walker->transform()->position().x, standingAt) << "enemies stand still while paused";
    // Taken just before the revert, so that the wait for the next release is measured from the
    // moment play resumes.
    const double resumedAt = engine::Time::time();
    GameController::RevertState();  // the dialog closes
    ASSERT_TRUE(runner.RunUntil([&] { return pools.releases.size() > releasedBeforePause; }, 30 * 2));
    EXPECT_LE(pools.releases.back().time - resumedAt, 0.5 + kHalfFrame) << "the bundle retries every half second";
    ASSERT_TRUE(RunUntilCompleted());
    // The pause neither dropped nor repeated a release: the total is the same nine as in an
    // uninterrupted run.
    EXPECT_EQ(pools.releases.size(), 9u);
}

}  // namespace
