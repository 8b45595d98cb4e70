/*
 * Plays levels in the data scene and works the dialogs by tapping where their elements are laid
 * out, through a win, a loss and a change of volume. A test calls Play first, waits for a dialog
 * with WaitFor and then uses Press or PressSlider, which act on whichever dialog is current. The
 * lines the scene reports are gathered in one list, from which Started counts how often a level
 * began. Preferences live in a folder of the test's own, so they can be read back after the
 * runtime restarts.
 */
#include "audio/AudioBase.h"
#include "combat/Shield.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "level/GameController.h"
#include "scenes/GameplayScene.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/TempFolder.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using testing::HasSubstr;

// The level as the player plays it, with the pointer on the dialogs. The event system is
// kept across the scene loads the dialogs make; the level's end opens the dialogs the level
// screen opens for it.
class LevelDialogsFlowTest : public test::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        engine::SceneManager::DontDestroyOnLoad(events->gameObject());
        // The shared preferences are switched to the test's own folder before a level is loaded,
        // so the level starts from that save and no other.
        engine::Prefs::SetShared(engine::Prefs::Open(store.path()));
        assets = test::LoadProjectAssets();
    }

    void Play(int levelNumber) {
        // Number 0 goes in with a false flag, a positive number with true. The tests pass 0 and
        // get level 1 from their fresh save.
        GameplayScene::Register(assets, {levelNumber, levelNumber > 0},
                                [this](const std::string& line) { lines.push_back(line); });
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        // The first reported line ends the wait. The list is not emptied here, so the wait only
        // means something for the first Play of a test.
        ASSERT_TRUE(runner.RunUntil([this] { return !lines.empty(); }, 300)) << "the level never started";
        OpenOnLevelEnd(GameState::Completed, DialogType::ClaimLevelBonus);
        OpenOnLevelEnd(GameState::Gameover, DialogType::LevelFailed);
    }
    static void OpenOnLevelEnd(GameState end, DialogType type) {
        // The type is captured by value because the handler runs long after this function has
        // returned.
        ActionManagerExtension::RegisterActionEvent(nullptr, end, [type](const std::any&) {
            DialogDB::Ins()->Show(type, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
        });
    }
    static DialogDB* Dialogs() { return DialogDB::Ins(); }
    bool WaitFor(DialogType type, int frames) {
        // Running out of frames gives false rather than a failure, so the caller can assert with
        // its own message.
        const bool shown = runner.RunUntil([type] { return Dialogs()->IsShowing(type); }, frames);
        RunFrames(1);  // laid out before it is pressed
        return shown;
    }
    // Taps the middle of the element instead of calling its handler, so the layout and the pointer
    // input are tested too. An element that starts at x 100 and is 80 wide is tapped at 140.
    void Press(const std::string& element) {
        Dialog* dialog = Dialogs()->current();
        ASSERT_NE(dialog, nullptr);
        engine::Transform* found = Dialog::FindElement(*dialog->transform(), element);
        ASSERT_NE(found, nullptr) << element;
        const engine::UiRect rect = found->gameObject()->GetComponent<engine::RectTransform>()->rect();
        Tap(rect.min + rect.size * 0.5f);
    }
    void PressSlider(const std::string& element, float share) {
        engine::Transform* found = Dialog::FindElement(*Dialogs()->current()->transform(), element);
        ASSERT_NE(found, nullptr) << element;
        const engine::UiRect rect = found->gameObject()->GetComponent<engine::RectTransform>()->rect();
        // The share runs from 0 at the left edge to 1 at the right: on a slider that starts at x
        // 100 and is 300 wide, 0.2 is tapped at 160.
        Tap({rect.min.x + rect.size.x * share, rect.min.y + rect.size.y * 0.5f});
    }
    // Takes the first object found with a shield and gives null when there is none, as when the
    // level has not been built yet.
    static Shield* FindShield() {
        const auto found = engine::World::Get().FindObjects(
            [](const engine::GameObject& object) { return object.GetComponent<Shield>() != nullptr; });
        return found.empty() ? nullptr : found[0]->GetComponent<Shield>();
    }
    int Started(const std::string& level) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // The fixed word after the number keeps similar levels apart: "level 1 started" does
            // not match "level 11 started".
            return line.find(level + " started") != std::string::npos;
        }));
    }

    // On disk: the store outlives a restart of the runtime, as the player's file does.
    test::TempFolder store;
    std::shared_ptr<const GameAssets> assets;
    std::vector<std::string> lines;
};

TEST_F(LevelDialogsFlowTest, AWonLevelPaysItsBonusShowsTheRewardThenTheNextLevelIsPlayed) {
    Play(0);
    ASSERT_TRUE(WaitFor(DialogType::ClaimLevelBonus, 60'000)) << "the level was never won";
    EXPECT_EQ(Dialogs()->current()->title()->text(), "LEVEL 1 CLEARED");
    // Both values are read before the claim. The bonus comes from the controller because it is
    // drawn for the level and has no fixed amount to compare with.
    const int bonus = GameController::Ins()->LevelCoinBonus();
    const int coins = UserDataHandler::Ins()->coin;

    Press("Claim");
    EXPECT_EQ(UserDataHandler::Ins()->coin, coins + bonus);
    EXPECT_TRUE(Dialogs()->IsShowing(DialogType::Reward));
    ASSERT_TRUE(WaitFor(DialogType::LevelCompleted, 120)) << "the reward dialog closes itself after 2 s";
    EXPECT_EQ(GameController::state, GameState::Completed);
    EXPECT_EQ(Dialogs()->current()->title()->text(), "LEVEL 1 CLEARED");

    Press("Next");
    ASSERT_TRUE(runner.RunUntil([this] { return Started("level 2") == 1; }, 300)) << "the next level never started";
    // Ids count from zero, so id 1 is level 2.
    EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 1);
    EXPECT_FALSE(Dialogs()->IsShowing());
    EXPECT_EQ(GameController::state, GameState::Playing);
}

TEST_F(LevelDialogsFlowTest, ALostLevelOffersAReplayThatStartsItOverInPlace) {
    Play(0);
    RunSeconds(1.5);
    Shield* shield = FindShield();
    ASSERT_NE(shield, nullptr);
    // Damage of this size is meant to break the shield in one hit, so the loss does not depend on
    // how the level plays out.
    shield->TakeDamage(1e9f);
    ASSERT_TRUE(WaitFor(DialogType::LevelFailed, 30)) << "the loss opens the level-failed dialog";
    EXPECT_EQ(GameController::state, GameState::Gameover);

    Press("Replay");
    EXPECT_FALSE(Dialogs()->IsShowing());
    EXPECT_EQ(GameController::state, GameState::Playing);
    // One start comes from Play and one from the replay. Together with the unchanged shield
    // pointer below, this tells a restart in place from a reload, which would build a new shield.
    EXPECT_EQ(Started("level 1"), 2) << "the same level starts again";
    EXPECT_FLOAT_EQ(FindShield()->DurabilityRemainingRate(), 1.0f);
    EXPECT_EQ(FindShield(), shield) << "in the same scene";
}

TEST_F(LevelDialogsFlowTest, VolumesSetInThePauseAreThereAfterARestart) {
    Play(0);
    Dialogs()->Show(DialogType::Pause, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    ASSERT_TRUE(WaitFor(DialogType::Pause, 1));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    PressSlider("MusicSlider", 0.2f);
    PressSlider("SoundSlider", 0.7f);
    // The volumes are read back because a tap only lands close to 0.2 and 0.7. After the restart
    // the test compares with what was really set.
    const float music = AudioBase::Ins()->musicVolume;
    const float sound = AudioBase::Ins()->sfxVolume;
    EXPECT_NEAR(music, 0.2f, 0.02f);
    EXPECT_NEAR(sound, 0.7f, 0.02f);
    Press("Close");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    RestartRuntime();
    // The same folder is opened again before the data scene starts, because the save and the audio
    // take their volumes from it at the start.
    engine::Prefs::SetShared(engine::Prefs::Open(store.path()));
    assets = test::LoadProjectAssets();
    test::StartDataScene(runner, *assets);
    EXPECT_FLOAT_EQ(UserDataHandler::Ins()->setting.musicVol, music);
    EXPECT_FLOAT_EQ(UserDataHandler::Ins()->setting.soundVol, sound);
    EXPECT_FLOAT_EQ(AudioBase::Ins()->musicVolume, music) << "the stored volumes are applied at start";
    EXPECT_FLOAT_EQ(AudioBase::Ins()->sfxVolume, sound);
}

}  // namespace
}  // namespace Corvane::Brasswing
