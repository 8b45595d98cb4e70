// The level the app asks for is chosen through the catalog's level selection once the
// data scene has started: a locked one is refused and nothing is played, and only
// throw-away progress may have it unlocked first.
#include "data/UserDataHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "scenes/GameAssets.h"
#include "scenes/GameplayScene.h"
#include "tests/support/HeadlessTest.h"

#include <memory>
#include <string>

namespace {

using Corvane::Brasswing::GameAssets;
using Corvane::Brasswing::GameplayScene;
using Corvane::Brasswing::UserDataHandler;

class LevelChoiceTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
    }

    // Starts a fresh progress with that choice and runs a few frames.
    void Start(GameplayScene::LevelChoice choice) {
        GameplayScene::Register(std::make_shared<const GameAssets>(GameAssets::Load(BRASSWING_ASSETS_DIR)), choice,
                                nullptr);
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        RunFrames(5);
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
};

TEST_F(LevelChoiceTest, ALockedLevelIsRefusedAndNothingIsPlayed) {
    Start({5, false});
    EXPECT_TRUE(GameplayScene::levelRefused());
    EXPECT_TRUE(GameplayScene::finished()) << "a headless run stops at once";
    EXPECT_NE(ActiveScene(), GameplayScene::kName);
    ASSERT_NE(UserDataHandler::Ins(), nullptr);
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 0) << "the current level stays as it was";
}

TEST_F(LevelChoiceTest, AnUnlockedLevelIsSelectedAndPlayed) {
    Start({1, false});
    EXPECT_FALSE(GameplayScene::levelRefused());
    EXPECT_EQ(ActiveScene(), GameplayScene::kName);
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 0);
}

TEST_F(LevelChoiceTest, ThrowAwayProgressMayUnlockTheLevelFirst) {
    Start({5, true});
    EXPECT_FALSE(GameplayScene::levelRefused());
    EXPECT_EQ(ActiveScene(), GameplayScene::kName);
    ASSERT_NE(UserDataHandler::Ins(), nullptr);
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 4);
    EXPECT_TRUE(UserDataHandler::Ins()->IsLevelUnlocked(4));
    EXPECT_FALSE(UserDataHandler::Ins()->IsLevelUnlocked(3)) << "only the chosen level is unlocked";
}

TEST_F(LevelChoiceTest, NoChoicePlaysTheSavedLevel) {
    Start({});
    EXPECT_FALSE(GameplayScene::levelRefused());
    EXPECT_EQ(ActiveScene(), GameplayScene::kName);
}

}  // namespace
