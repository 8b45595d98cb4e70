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
        m_previousPrefs = engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        engine::Prefs::SetShared(std::move(m_previousPrefs));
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
    std::unique_ptr<engine::Prefs> m_previousPrefs;
};

TEST_P(GameplayFightTest, TheFirstLevelIsWonByTheFourStartingUnits) {
    PlayToTheEnd(1, static_cast<std::uint64_t>(GetParam()));
    ASSERT_TRUE(GameplayScene::finished());
    EXPECT_TRUE(GameplayScene::won()) << Lines();
    EXPECT_THAT(lines.back(), testing::HasSubstr("level won")) << Lines();
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, GameplayFightTest, testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace Corvane::Brasswing
namespace Corvane::Brasswing {
TEST_F(GameplayFightTest, DISABLED_Probe) {
    engine::Random::InitState(1);
    GameplayScene::Register(assets, {1, true}, [this](const std::string& line) { lines.push_back(line); });
    engine::SceneManager::LoadScene(GameplayScene::kDataScene);
    for (int t = 0; t < 30; ++t) {
        RunFrames(t < 20 ? 30 : 300);
        BoardController* board = BoardController::Ins();
        std::printf("t=%d board=%p state=%d\n", t, (void*)board, (int)GameController::state);
        if (board)
            for (int i = 0; i < board->NodeCount(); ++i) {
                Node* n = board->GetNodeById(i);
                if (n->state == NodeState::Full && n->CurNodeItem()) {
                    auto p = n->CurNodeItem()->transform()->position();
                    std::printf("  node %d type %d at %.2f %.2f active %d\n", i, n->CurNodeItem()->Id(), p.x, p.y,
                                (int)n->CurNodeItem()->gameObject()->activeInHierarchy());
                }
            }
        for (auto* o :
             engine::World::Get().FindObjects([](const engine::GameObject& g) { return g.activeInHierarchy(); })) {
            auto p = o->transform()->position();
            if (o->GetComponent<Enemy>())
                std::printf("  enemy %s %.2f %.2f hp %.1f layer %d\n", o->name().c_str(), p.x, p.y,
                            o->GetComponent<Enemy>()->CurHp(), o->layer());
            else if (o->name().find("ullet") != std::string::npos || o->name().find("rocket") != std::string::npos)
                std::printf("  bullet %s %.2f %.2f\n", o->name().c_str(), p.x, p.y);
        }
    }
}
}  // namespace Corvane::Brasswing
