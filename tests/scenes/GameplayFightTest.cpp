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

}  // namespace
}  // namespace Corvane::Brasswing
