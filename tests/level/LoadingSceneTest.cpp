/*
 * Loads a LoadingScene in a headless engine and compares what it did with records kept by the
 * fixture. SetUp registers scene builders and two listeners; these append progress reports and
 * scene names in the order they occur, and the tests read the lists after running some frames.
 * Registration has to come before LoadScene, because scenes are looked up by name.
 */
#include "level/LoadingScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "tests/support/HeadlessTest.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

class LoadingSceneTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::SceneManager::RegisterScene("Loading", [this] {
            // The component comes into being when the builder runs, so the listener is attached
            // right here, early enough to record the first report of 0.
            auto* loading = engine::GameObject::Create("Loading")->AddComponent<LoadingScene>(GameScene::Menu,
                                                                                              GameScene::DataTransfer);
            loading->OnLoading.AddListener([this](float progress) { reported.push_back(progress); });
        });
        engine::SceneManager::RegisterScene("DataTransfer", [] {
            engine::GameObject* keeper = engine::GameObject::Create("Save Data");
            engine::SceneManager::DontDestroyOnLoad(keeper);
        });
        engine::SceneManager::RegisterScene("Menu", [] { engine::GameObject::Create("Play Button"); });
        engine::SceneManager::sceneLoaded().AddListener(
            [this](const engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.name); });
    }

    std::vector<float> reported;
    std::vector<std::string> loaded;
};

TEST_F(LoadingSceneTest, TheDataSceneIsAddedThenTheMenuReplacesEverythingButThePersistentObjects) {
    // Starts from 60 so that the 30 read later must have been set during the load.
    engine::Application::SetTargetFrameRate(60);
    engine::SceneManager::LoadScene("Loading");
    RunFrames(10);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "DataTransfer", "Menu"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
    EXPECT_EQ(engine::GameObject::Find("Loading"), nullptr) << "the loading scene is gone";
    EXPECT_NE(engine::GameObject::Find("Save Data"), nullptr) << "the data scene's singletons stay";
    // Stops the test on an empty list, as front() and back() would then be undefined.
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.front(), 0.0f) << "the first frame shows nothing loaded yet";
    EXPECT_FLOAT_EQ(reported.back(), 1.0f) << "the last report is the finished load";
    for (std::size_t i = 1; i < reported.size(); ++i) EXPECT_GE(reported[i], reported[i - 1]) << "never backwards";
}

TEST_F(LoadingSceneTest, AMissingDataSceneLeavesTheLoadingScreenUpWithAnError) {
    engine::SceneManager::RegisterScene("Broken", [] {
        // Gameplay has no builder in SetUp, so the data scene cannot load; the active scene then
        // stays Broken and the menu is not reached.
        engine::GameObject::Create("Loading")->AddComponent<LoadingScene>(GameScene::Menu, GameScene::Gameplay);
    });
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Broken");
    RunFrames(5);
    EXPECT_TRUE(log.Contains("Gameplay")) << "the unregistered scene is named";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Broken");
}

}  // namespace
}  // namespace Corvane::Brasswing
