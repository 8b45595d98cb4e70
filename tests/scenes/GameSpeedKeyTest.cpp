// Game speed in the real gameplay scene: F and the HUD button cycle x1, x2, x4, the
// choice is kept in the save, and fast play goes exactly the way normal play does.
#include "scenes/GameSpeedKey.h"

#include "data/GameSpeed.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "replay/GameStateHash.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/ScriptedLevelTest.h"
#include "ui/GameSpeedButton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Brasswing {
namespace {

class GameSpeedKeyTest : public test::ScriptedLevelTest {
protected:
    // The first level from the stored save (a fresh one when none), played until it runs.
    // With autoplay, an autoplayer plays it through the script.
    void StartLevel(std::uint64_t seed = 1, bool autoplay = false) {
        // Seeded before the level loads, so that random choices made while it is set up repeat for
        // the same seed too.
        engine::Random::InitState(seed);
        LoadScriptedLevel({1, true}, test::ThroughMainCamera, autoplay);
    }

    // Throws the running level away and starts it again from this stored save.
    void RestartWithSave(const std::string& document) {
        StopScript();
        RestartRuntime();
        // The new prefs have to be in place before the document is written, or it would go into
        // the old ones. Clearing the first-time flag makes the start treat the document as an
        // existing save.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        Pref::SetGameData(document);
        Pref::SetIsFirstTime(false);
        StartLevel();
    }

    // Schedules the key for the next script frame and runs two frames, so that the speed has
    // changed by the time this returns.
    void PressF() {
        script->Key(script->frame() + 1, engine::KeyCode::F);
        RunFrames(2);
    }

    // Parses the stored document instead of asking GameSpeed, so it shows what was really written
    // and not just the value in memory.
    static int SavedSpeed() {
        const nlohmann::json document = nlohmann::json::parse(Pref::GameData());
        return document.at("setting").at("gameSpeed").get<int>();
    }
};

TEST_F(GameSpeedKeyTest, FCyclesTheSpeedAndTheSaveKeepsIt) {
    StartLevel();
    EXPECT_EQ(GameSpeed::Current(), 1) << "a fresh save plays at x1";
    EXPECT_EQ(engine::Application::framesPerShownFrame(), 1);
    // The sequence runs one step past x4, to show that it wraps to x1 and goes on from there.
    for (const int expected : {2, 4, 1, 2}) {
        PressF();
        EXPECT_EQ(GameSpeed::Current(), expected);
        EXPECT_EQ(engine::Application::framesPerShownFrame(), expected) << "the frame loop runs the chosen speed";
        EXPECT_EQ(SavedSpeed(), expected) << "the choice is written to the save at once";
    }
}

TEST_F(GameSpeedKeyTest, TheNextLevelStartsAtTheSavedSpeed) {
    StartLevel();
    PressF();
    PressF();
    // Two presses lead from x1 over x2 to x4. The stored document is then the one thing carried
    // over to the new runtime, so a speed of 4 afterwards must come from it.
    RestartWithSave(Pref::GameData());
    EXPECT_EQ(GameSpeed::Current(), 4);
    EXPECT_EQ(engine::Application::framesPerShownFrame(), 4);
}

TEST_F(GameSpeedKeyTest, ASaveWithoutASpeedOrWithAWrongOnePlaysAtNormalSpeed) {
    StartLevel();
    const nlohmann::json saved = nlohmann::json::parse(Pref::GameData());
    struct Case {
        const char* what;
        // No value means that the key is removed from the document, as opposed to being stored
        // with a wrong number.
        std::optional<nlohmann::json> stored;
    };
    const Case cases[] = {{"a save from before game speeds", std::nullopt},
                          {"a speed the game does not have", 3},
                          {"a negative speed", -4},
                          {"a huge speed", 1000000}};
    for (const Case& c : cases) {
        // Each case edits its own copy, so a wrong speed from one does not reach the next.
        nlohmann::json document = saved;
        if (c.stored) {
            document["setting"]["gameSpeed"] = *c.stored;
        } else {
            document["setting"].erase("gameSpeed");
        }
        RestartWithSave(document.dump());
        EXPECT_EQ(GameSpeed::Current(), 1) << c.what;
        EXPECT_EQ(engine::Application::framesPerShownFrame(), 1) << c.what;
        // A bad speed must not cause the whole save to be dropped.
        EXPECT_EQ(UserDataHandler::Ins()->coin, saved.at("coin").get<int>())
            << c.what << ": the rest of the save loads";
        PressF();
        EXPECT_EQ(GameSpeed::Current(), 2) << c.what << ": the speed cycles on from x1";
    }
}

TEST_F(GameSpeedKeyTest, LeavingTheLevelPlaysTheRestAtNormalSpeed) {
    StartLevel();
    PressF();
    ASSERT_EQ(engine::Application::framesPerShownFrame(), 2);
    // Removing the key's object stands in for leaving the level. One frame is run so that the
    // destruction takes effect, after which the frame loop is back at 1 while the chosen speed is
    // still 2.
    engine::GameObject::Destroy(engine::GameObject::Find("Game Speed Key"));
    RunFrames(1);
    EXPECT_EQ(engine::Application::framesPerShownFrame(), 1);
    EXPECT_EQ(GameSpeed::Current(), 2) << "the player's choice stays saved for the next level";
}

TEST_F(GameSpeedKeyTest, TheButtonCyclesTheSpeedAndShowsIt) {
    StartLevel();
    auto* label = engine::GameObject::Create("Speed Label")->AddComponent<engine::Text>();
    auto* button = engine::GameObject::Create("Speed Button")->AddComponent<GameSpeedButton>();
    button->SetLabel(label);
    // No frame has run since the label was set, so SetLabel itself must write the text.
    EXPECT_EQ(label->text(), "x1");
    EXPECT_EQ(button->Cycle(), 2);
    EXPECT_EQ(label->text(), "x2");
    EXPECT_EQ(button->LabelText(), "x2");
    PressF();
    EXPECT_EQ(label->text(), "x4") << "a change made with the key shows on the button";
    // From x4 the click wraps round to x1, so the click handler cycles in the same way as the
    // direct call.
    button->OnButtonClick();
    EXPECT_EQ(label->text(), "x1");
}

TEST_F(GameSpeedKeyTest, ThePausedGameStaysStillAtFastSpeed) {
    StartLevel();
    PressF();
    PressF();
    // Paused after the presses, because they need running frames to be handled.
    engine::Time::SetTimeScale(0.0f);
    const double before = engine::Time::time();
    const std::uint64_t state = GameStateHash::Current();
    // At x4 these ten shown frames stand for 40 game frames, and both the clock and the state hash
    // must come out unchanged.
    runner.RunShownFrames(10);
    EXPECT_DOUBLE_EQ(engine::Time::time(), before);
    EXPECT_EQ(GameStateHash::Current(), state) << "nothing moves while the game is paused";
}

// One seed, one input record (the autoplayer's moves and a booster bought by key): the
// level at x1 and at x4 is in the same state after the same number of frames.
TEST_F(GameSpeedKeyTest, FastPlayGoesExactlyTheWayNormalPlayDoes) {
    constexpr int kShownFrames = 150;
    const auto play = [this](int speed) {
        // The speed is then set by calling Cycle directly, not by pressing F, so the key does not
        // become an extra input in one of the runs. The loop ends only if the wanted speed is one
        // the cycle reaches.
        StartLevel(11, true);
        while (GameSpeed::Current() != speed) GameSpeed::Cycle();
        // Counted in script frames and not in shown frames, so the booster is bought at the same
        // point of the level at either speed.
        script->Key(script->frame() + 40, engine::KeyCode::Alpha5);
        const int start = runner.framesRun();
        if (speed == 1) {
            // Both branches run 600 game frames: 150 * 4 one by one at x1, or 150 shown frames of
            // four each at x4. The count is checked below, because hashes taken after different
            // numbers of frames could not be compared.
            RunFrames(kShownFrames * 4);
        } else {
            runner.RunShownFrames(kShownFrames);
        }
        EXPECT_EQ(runner.framesRun() - start, kShownFrames * 4) << "at x" << speed;
        return GameStateHash::Current();
    };
    const std::uint64_t normal = play(1);
    // The second run needs the same start as the first. Without new prefs it would begin with the
    // speed, coins and progress saved by the first run, and the hashes could differ for that
    // reason alone.
    RestartRuntime();
    engine::Prefs::SetShared(engine::Prefs::InMemory());
    runner = engine::HeadlessRunner(1.0 / 30.0);
    const std::uint64_t fast = play(4);
    // Confirms that the second run really was at x4, so that equal hashes do not come from
    // comparing two runs at normal speed.
    EXPECT_EQ(engine::Application::framesPerShownFrame(), 4);
    EXPECT_EQ(fast, normal);
}

}  // namespace
}  // namespace Corvane::Brasswing
