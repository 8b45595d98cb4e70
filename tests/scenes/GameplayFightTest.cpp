// The real fight of the gameplay scene, played headless from the project's assets.
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/Enemy.h"
#include "combat/Shield.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

class GameplayFightTest : public test::HeadlessTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
    }

    // Plays level `number` of a fresh progress with no input until it ends.
    void PlayToTheEnd(int number, std::uint64_t seed) {
        engine::Random::InitState(seed);
        GameplayScene::Register(assets, {number, true}, [this](const std::string& line) { lines.push_back(line); });
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        runner.RunUntil([] { return GameplayScene::finished(); }, 30 * 60 * 30);
    }

    std::string Lines() const {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }

    std::shared_ptr<const GameAssets> assets;
    std::vector<std::string> lines;

private:
};

TEST_P(GameplayFightTest, TheFirstLevelIsWonByTheFourStartingUnits) {
    PlayToTheEnd(1, static_cast<std::uint64_t>(GetParam()));
    ASSERT_TRUE(GameplayScene::finished());
    EXPECT_TRUE(GameplayScene::won()) << Lines();
    EXPECT_THAT(lines.back(), testing::HasSubstr("level won")) << Lines();
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, GameplayFightTest, testing::Values(1, 2, 3, 4, 5));

class GameplayLastLevelTest : public GameplayFightTest {};

TEST_F(GameplayLastLevelTest, TheLastLevelIsLostWithNoInput) {
    const int last = static_cast<int>(assets->catalog.levelManager->waveControllers.size());
    PlayToTheEnd(last, 1);
    ASSERT_TRUE(GameplayScene::finished()) << Lines();
    EXPECT_FALSE(GameplayScene::won());
    EXPECT_THAT(lines.back(), testing::HasSubstr("level lost")) << Lines();
    EXPECT_THAT(lines.back(), testing::HasSubstr("shield 0%"));
}

// Every copy the pools have made so far, handed out or not.
std::size_t PooledCopies() {
    std::size_t copies = 0;
    for (const auto& item : Vessik::PoolersManager::Ins()->poolerItems()) copies += item.pooledObjects.size();
    return copies;
}

class GameplayReplayTest : public GameplayFightTest {};

// A level played again takes every unit, bullet, enemy, effect and drop from the copies the
// first play made: the pools stop growing once the level has been played.
TEST_F(GameplayReplayTest, PoolsStopGrowingWhenALevelIsPlayedAgain) {
    PlayToTheEnd(1, 3);
    ASSERT_TRUE(GameplayScene::won()) << Lines();
    const std::size_t afterFirstPlay = PooledCopies();
    for (int replay = 1; replay <= 2; ++replay) {
        SCOPED_TRACE(replay);
        GameController* controller = GameController::Ins();
        ASSERT_NE(controller, nullptr);
        // As claiming the level bonus does: the completion's repeating call ends first.
        controller->CancelInvoke();
        controller->Replay();
        lines.clear();
        runner.RunUntil([this] { return !lines.empty() && lines.back().find("level won") != std::string::npos; },
                        30 * 60 * 5);
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines.back(), testing::HasSubstr("level won")) << Lines();
        EXPECT_THAT(Lines(), testing::HasSubstr("wave 3/3 passed")) << "the whole level was played again";
        EXPECT_EQ(PooledCopies(), afterFirstPlay) << Lines();
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
