/*
 * Plays real levels without a display and checks what the player would find: the level that
 * starts, the HUD texts, the progress saved at the end and the reported time. Play registers the
 * scenes with a callback that collects the game's report lines, then runs until the first line
 * arrives. The cases read those lines together with the save data and the HUD, so Play has to come
 * first.
 */
#include "scenes/GameplayScene.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/Helper.h"
#include "level/GameController.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"
#include "ui/Dialog.h"
#include "ui/GUIManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using testing::HasSubstr;

class GameplaySceneTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
    }

    // Registers the scenes as the app does and opens the data scene, then plays until the
    // level has started.
    // The store is thrown away after the case, so a later level is unlocked to be chosen.
    void Play(int levelNumber) {
        // Zero asks for the saved level and unlocks nothing; a positive number is unlocked first
        // and then selected.
        GameplayScene::Register(assets, {levelNumber, levelNumber > 0},
                                [this](const std::string& line) { lines.push_back(line); });
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        ASSERT_TRUE(runner.RunUntil([this] { return !lines.empty(); }, 300)) << "the level never started";
    }

    // Returns null both when there is no HUD and when there are several, so a non-null result also
    // proves there is exactly one.
    static GUIManager* FindHud() {
        const auto found = engine::World::Get().FindObjects(
            [](const engine::GameObject& object) { return object.GetComponent<GUIManager>() != nullptr; });
        return found.size() == 1 ? found[0]->GetComponent<GUIManager>() : nullptr;
    }
    static std::string HudText(const char* name) {
        const GUIManager* hud = FindHud();
        engine::Transform* found = hud != nullptr ? Dialog::FindElement(*hud->transform(), name) : nullptr;
        // The placeholder makes a missing HUD or element fail as a text mismatch instead of ending
        // the run on a null pointer.
        return found != nullptr ? found->gameObject()->GetComponent<engine::Text>()->text() : std::string("(none)");
    }

    std::shared_ptr<const GameAssets> assets;
    std::vector<std::string> lines;
};

TEST_F(GameplaySceneTest, TheSavedLevelStartsWithItsShieldAndTheHudShowsTheAnnouncedCoins) {
    engine::LogCapture log;
    Play(0);
    EXPECT_THAT(lines[0], HasSubstr("level 1 started"));
    EXPECT_FALSE(log.Contains("No shield installed")) << "the shield line stands in for the shield";
    ASSERT_NE(FindHud(), nullptr) << "one HUD";
    EXPECT_EQ(HudText("CoinText"), Helper::BigCurrencyFormat(assets->catalog.gameConfig->startingCoin));
}

TEST_F(GameplaySceneTest, ALevelAskedForIsSelectedThroughTheSaveData) {
    Play(3);
    EXPECT_THAT(lines[0], HasSubstr("level 3 started"));
    // Level numbers count from one and saved ids from zero, so level 3 is id 2.
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 2);
}

TEST_F(GameplaySceneTest, PlayedToTheEndTheNextLevelIsUnlockedAndSelected) {
    Play(0);
    ASSERT_TRUE(runner.RunUntil([] { return GameplayScene::finished(); }, 60'000));
    EXPECT_THAT(lines.back(), HasSubstr("level won"));
    const UserDataHandler* save = UserDataHandler::Ins();
    // Winning level 1 (id 0) selects id 1 and unlocks it, while id 2 stays locked.
    EXPECT_EQ(save->curLevelId, 1);
    EXPECT_TRUE(save->levelStates[1].isUnlocked);
    EXPECT_FALSE(save->levelStates[2].isUnlocked);
    EXPECT_EQ(HudText("WaveText"), "WAVE 3 - 3") << "the counter shows the last wave that began";
}

TEST_F(GameplaySceneTest, TheEndLineCountsTheLevelsOwnTimeNotTheRunsSoFar) {
    // As after a menu: the run has been going for three seconds when the level starts.
    runner.RunFrames(90);
    Play(0);
    // The time follows one leading character, which substr skips; stod stops reading at the first
    // character that is not part of the number.
    const double startedAt = std::stod(lines.front().substr(1));
    // If the level began near zero, its own time and the run's time would agree and the case would
    // prove nothing.
    ASSERT_GT(startedAt, 2.9);
    ASSERT_TRUE(runner.RunUntil([] { return GameplayScene::finished(); }, 60'000));
    const std::string& end = lines.back();
    const double endedAt = std::stod(end.substr(1));
    const std::size_t in = end.find(" in ");
    ASSERT_NE(in, std::string::npos) << end;
    // The duration follows the four characters of " in ". A level that starts at 3.0 and ends at
    // 33.0 has to report about 30, not 33.
    EXPECT_NEAR(std::stod(end.substr(in + 4)), endedAt - startedAt, 0.11) << end;
}

}  // namespace
}  // namespace Corvane::Brasswing
