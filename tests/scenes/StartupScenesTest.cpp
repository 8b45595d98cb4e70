/*
 * Runs the game's scenes headlessly from the loading screen through the menu into a level and
 * back, and checks which scenes load, what the loading screen shows and what the object pools
 * still have in use. The fixture registers the scenes, then collects scene names in loaded and the
 * game's messages in lines as frames go by. Tests first call StartToMenu, ask for a scene change
 * or tap the menu, and then step frames with RunUntil until a condition holds. Waits are counted
 * in frames, so each one has an upper bound.
 */
#include "scenes/StartupScenes.h"

#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "level/LoadingUI.h"
#include "level/ScreenFader.h"
#include "scenes/MenuScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"
#include "ui/SetCam.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using Texts = std::vector<std::string>;

// Copies handed out by the pools and still active.
int ActivePooledCopies() {
    int active = 0;
    for (const auto& item : Vessik::PoolersManager::Ins()->poolerItems()) {
        for (std::size_t i = 0; i < item.pooledObjects.size(); ++i) {
            const engine::GameObject* copy = item.pooledObjects[i];
            // A null slot is tested before activeSelf is called on it. The bool result adds 1 for
            // an active copy and 0 otherwise.
            active += copy != nullptr && copy->activeSelf();
        }
    }
    return active;
}

// Lives in the loading scene and writes down each new text of its loading screen.
class LoadingTextReader : public engine::Behaviour {
public:
    explicit LoadingTextReader(Texts* shown) : m_shown(shown) {}

    void LateUpdate() override {
        const engine::GameObject* screen = engine::GameObject::Find("Loading UI");
        const LoadingUI* ui = screen != nullptr ? screen->GetComponent<LoadingUI>() : nullptr;
        if (ui == nullptr || ui->progressText().empty()) return;
        // Only a change is written down: a text that stays up for five frames gives one entry,
        // while one that comes back after another text is entered again.
        if (m_shown->empty() || m_shown->back() != ui->progressText()) m_shown->push_back(ui->progressText());
    }

private:
    Texts* m_shown;
};

class StartupScenesTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The game's own portrait screen: squeezed into the default one the menu's buttons overlap.
        engine::Camera::SetScreenSize(540, 960);
        // Put in place before the scenes are registered and loaded, so the test's saved data lives
        // in memory.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // The source is moved into the InputSystem on the next line, so this plain pointer is
        // taken first. It is valid for as long as input lives.
        script = source.get();
        input = std::make_unique<engine::InputSystem>(std::move(source));
        engine::Application::AddSystem(input.get());
        assets = test::LoadProjectAssets();
        StartupScenes::Register(assets, [this](const std::string& line) { lines.push_back(line); });
        engine::SceneManager::sceneLoaded().AddListener(
            [this](const engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.name); });
    }
    void TearDown() override {
        // Application was given a plain pointer, so the system is taken out while input still owns
        // it.
        engine::Application::RemoveSystem(input.get());
        HeadlessTest::TearDown();
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    // Tests step frames through here or RunUntil and not through RunFrames directly, because
    // m_frame has to count each frame for TapMenuElement to schedule its tap on the right one.
    void Frame() {
        RunFrames(1);
        ++m_frame;
    }

    // From the start of the application to the menu; the texts the loading screen showed,
    // read at the end of each frame's updates (the last one is shown on the frame the menu
    // is asked for).
    Texts StartToMenu() {
        Texts shown;
        engine::SceneManager::sceneLoaded().AddListener([&shown](const engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name == StartupScenes::kLoading)
                engine::GameObject::Create("Text Reader")->AddComponent<LoadingTextReader>(&shown);
        });
        // Asked for after the listener is added, so that the reader is created as soon as the
        // loading scene is in and can catch the first text.
        engine::SceneManager::LoadScene(StartupScenes::kLoading);
        // The result is dropped: if the menu is not reached within 30 frames this still returns,
        // and it is up to the caller to check the active scene.
        RunUntil([] { return ActiveScene() == MenuScene::kName; }, 30);
        return shown;
    }

    // What choosing the saved level in level selection does: the level scene through the
    // screen fader.
    static void StartSavedLevel() { Helper::LoadScene(std::string(GameplayScene::kName), true); }

    // Taps the menu element named name, on the next frame.
    void TapMenuElement(const std::string& name) {
        const engine::GameObject* menu = engine::GameObject::Find(MenuScene::kMenuName);
        ASSERT_NE(menu, nullptr);
        engine::Transform* element = Dialog::FindElement(*menu->transform(), name);
        ASSERT_NE(element, nullptr) << name;
        const engine::UiRect rect = element->gameObject()->GetComponent<engine::RectTransform>()->rect();
        // The middle of the rect: with min (100, 40) and size (200, 60) the tap lands on (200,
        // 70).
        const engine::Vector2 centre = rect.min + rect.size * 0.5f;
        script->Tap(m_frame + 1, centre);
    }

    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met on the last frame still counts. A condition that is always
    // false makes this a plain wait of the given number of frames.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Until a fresh level has started (the game state alone may still be the last level's).
    bool UntilLevelPlaying() {
        // Emptied so that a non-empty list means a message written since this call. It also makes
        // lines.front() the first message after the call, which the test of two quick starts
        // reads.
        lines.clear();
        return RunUntil(
            [this] {
                return ActiveScene() == GameplayScene::kName && GameController::state == GameState::Playing &&
                       !lines.empty();
            },
            300);
    }

    // Counts loads since SetUp, including reloads of the same scene, so the expected numbers add
    // up over a whole test.
    int Loads(std::string_view scene) const {
        return static_cast<int>(std::count(loaded.begin(), loaded.end(), scene));
    }

    std::shared_ptr<const GameAssets> assets;
    engine::ScriptedInputSource* script = nullptr;
    std::unique_ptr<engine::InputSystem> input;
    std::vector<std::string> lines;
    std::vector<std::string> loaded;

private:
    int m_frame = 0;
};

TEST_F(StartupScenesTest, TheLoadingTextFollowsTheProgressAndEndsAtTheMenuWithThePersistentSingletons) {
    const Texts shown = StartToMenu();
    ASSERT_EQ(ActiveScene(), MenuScene::kName);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "Loading...0%");
    EXPECT_EQ(shown.back(), "Loading...100%");
    EXPECT_EQ(loaded, (Texts{"Loading", "DataTransfer", "Menu"}));
    EXPECT_EQ(engine::GameObject::Find("Loading UI"), nullptr) << "the loading screen is gone";
    EXPECT_NE(UserDataHandler::Ins(), nullptr);
    EXPECT_NE(Vessik::PoolersManager::Ins(), nullptr);
    EXPECT_NE(ScreenFader::Ins(), nullptr);
    EXPECT_NE(Plexo::SetCam::Ins(), nullptr);
}

TEST_F(StartupScenesTest, TwoQuickLevelStartsOpenTheLevelOnceAndItsEndBringsTheMenuBack) {
    StartToMenu();
    StartSavedLevel();
    // Three frames put the second start shortly after the first, while the screen fader is still
    // busy with it.
    RunUntil([] { return false; }, 3);
    StartSavedLevel();
    ASSERT_TRUE(UntilLevelPlaying()) << "the level never opened";
    // Gives a second load time to show up before the loads are counted.
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(Loads(GameplayScene::kName), 1) << "the second start fell on the fade";
    EXPECT_THAT(lines.front(), testing::HasSubstr("level 1 started"));

    ASSERT_TRUE(RunUntil([] { return GameplayScene::finished(); }, 60'000)) << "the level never ended";
    // Turns the delay into frames at 30 per unit. A delay of 3 would give 90 frames: after 75 the
    // level must still be there, and the next wait allows 120 more for the menu to come.
    const int shownFor = assets->sceneFlow.menuReturnDelay * 30;
    RunUntil([] { return false; }, shownFor - 15);
    EXPECT_EQ(ActiveScene(), GameplayScene::kName) << "the end stays on screen a while";
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == MenuScene::kName; }, 120)) << "the menu never came back";
    EXPECT_EQ(ActivePooledCopies(), 0) << "nothing of the level is left in the menu";
    EXPECT_NE(engine::GameObject::Find(MenuScene::kMenuName), nullptr);

    StartSavedLevel();
    ASSERT_TRUE(UntilLevelPlaying()) << "a level starts again from the menu";
    EXPECT_EQ(Loads(GameplayScene::kName), 2);
}

TEST_F(StartupScenesTest, CopiesActiveWhenALevelSceneGoesReturnToTheirPools) {
    StartToMenu();
    Helper::LoadScene(std::string(GameplayScene::kName), true);
    ASSERT_TRUE(UntilLevelPlaying());
    // The number of copies a fresh level starts with, kept as the yardstick for the second level
    // and the replay below.
    const int atLevelStart = ActivePooledCopies();
    EXPECT_GT(atLevelStart, 0) << "the starting units come from the pools";
    // Waits for at least four copies beyond the starting ones, so that leaving the level has
    // copies from play to give back.
    ASSERT_TRUE(RunUntil([atLevelStart] { return ActivePooledCopies() > atLevelStart + 3; }, 3000))
        << "no enemies came";

    Helper::LoadScene(std::string(MenuScene::kName), true);
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == MenuScene::kName; }, 120));
    EXPECT_EQ(ActivePooledCopies(), 0) << "enemies, bullets, effects and units went back";
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(ActivePooledCopies(), 0) << "and none comes out in the menu";

    Helper::LoadScene(std::string(GameplayScene::kName), true);
    ASSERT_TRUE(UntilLevelPlaying());
    EXPECT_EQ(ActivePooledCopies(), atLevelStart) << "the next level starts as clean as the first";

    ASSERT_TRUE(RunUntil([atLevelStart] { return ActivePooledCopies() > atLevelStart + 3; }, 3000));
    // The scene name already matches here and the state may too, so it is the emptied lines list
    // that makes UntilLevelPlaying wait for the replay.
    Helper::ReloadScene(true);
    ASSERT_TRUE(UntilLevelPlaying()) << "a replay reloads the level scene";
    EXPECT_EQ(ActivePooledCopies(), atLevelStart) << "and starts it clean too";
    // Two starts through Helper::LoadScene and one reload.
    EXPECT_EQ(Loads(GameplayScene::kName), 3);
}

// Play opens level selection over the menu; the level itself starts from there.
TEST_F(StartupScenesTest, APressOnPlayOrBesideItStaysInTheMenu) {
    StartToMenu();
    for (const char* name : {"PlayButton", "Tagline"}) {
        TapMenuElement(name);
        RunUntil([] { return false; }, 60);
        EXPECT_EQ(ActiveScene(), MenuScene::kName) << name;
        EXPECT_FALSE(ScreenFader::Ins()->isLoading()) << name;
        // The dialog is only expected when the dialog types hold a template for it; without one
        // the test still checks that the menu stays.
        const bool hasLevelSelection = DialogDB::Ins()->types()->Template(DialogType::LevelSelection) != nullptr;
        if (hasLevelSelection && std::string(name) == "PlayButton") {
            EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::LevelSelection));
        }
        // Closed at the end of each pass, so that an open level selection does not lie over the
        // menu when the next element is tapped.
        DialogDB::Ins()->CloseCurrent();
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
