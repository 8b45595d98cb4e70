/*
 * Checks how scenes are registered, loaded, replaced and announced. A scene is a name with a
 * builder function, and LoadScene only files a request that is carried out at the end of the
 * frame, so the tests run frames before they look for the new objects. A single load removes what
 * was there, except roots marked with DontDestroyOnLoad, while an additive load leaves it in
 * place. Lifecycle calls and sceneLoaded write to one shared journal, which makes their order
 * comparable.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/LifecycleRecorder.h"

namespace {

using Journal = std::vector<std::string>;

class SceneManagerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The builder runs when the scene is loaded, not here; it captures the fixture so that the
        // recorder can write to its journal.
        engine::SceneManager::RegisterScene("Menu", [this] {
            engine::GameObject::Create("MenuRoot")->AddComponent<test::LifecycleRecorder>(&journal, "menu");
        });
        engine::SceneManager::RegisterScene("Data", [this] {
            engine::GameObject* keeper = engine::GameObject::Create("Keeper");
            keeper->AddComponent<test::LifecycleRecorder>(&journal, "keeper");
            // Marked from inside the builder, so the keeper is already protected when a later
            // single load replaces the Data scene.
            engine::SceneManager::DontDestroyOnLoad(keeper);
        });
        engine::SceneManager::RegisterScene("Gameplay", [] { engine::GameObject::Create("Board"); });
        engine::SceneManager::sceneLoaded().AddListener(
            [this](const engine::Scene& scene, engine::LoadSceneMode) { journal.push_back("loaded " + scene.name); });
    }
    Journal journal;
};

TEST_F(SceneManagerTest, LoadSceneReplacesObjectsAtTheEndOfTheFrame) {
    engine::SceneManager::LoadScene("Menu");
    EXPECT_EQ(engine::GameObject::Find("MenuRoot"), nullptr) << "nothing happens before the end of the frame";
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"menu.Awake", "menu.OnEnable", "loaded Menu"})) << "sceneLoaded follows Awake/OnEnable";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");

    journal.clear();
    engine::SceneManager::LoadScene("Gameplay");
    RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Board"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Gameplay");
    // Searched for instead of compared as a whole, because the journal also holds other entries,
    // such as "loaded Gameplay".
    EXPECT_NE(std::find(journal.begin(), journal.end(), "menu.OnDestroy"), journal.end());
}

TEST_F(SceneManagerTest, AdditiveAsyncLoadReportsProgressAndSurvivorsStay) {
    engine::SceneManager::LoadScene("Menu");
    RunFrames(1);
    auto operation = engine::SceneManager::LoadSceneAsync("Data", engine::LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    bool completed = false;
    // The listener must be added before the frames run, since the load completes during the second
    // of them.
    operation->completed.AddListener([&] { completed = true; });
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    // An asynchronous load takes two frames here: after the first the progress has left 0 but the
    // operation is not done, and after the second it is done and reads 1.
    RunFrames(1);
    EXPECT_FALSE(operation->isDone());
    EXPECT_GT(operation->progress(), 0.0f);
    RunFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_NE(engine::GameObject::Find("MenuRoot"), nullptr) << "additive keeps the scene that was there";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");

    // A single load drops both Menu and Data, yet the Keeper made by Data stays because its
    // builder marked it.
    engine::SceneManager::LoadScene("Gameplay");
    RunFrames(1);
    EXPECT_NE(engine::GameObject::Find("Keeper"), nullptr) << "DontDestroyOnLoad survives a single load";
    EXPECT_EQ(engine::GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsOneErrorAndChangesNothing) {
    engine::SceneManager::LoadScene("Menu");
    RunFrames(1);
    // Opened after the Menu load, so that it counts only the errors of the two refused calls
    // below, one for each.
    engine::LogCapture capture;
    engine::SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    RunFrames(1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'Nowhere'"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
    EXPECT_NE(engine::GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneManagerTest, TheLastLoadOfAFrameWinsAndALoadAskedByABuilderWaitsAFrame) {
    // This builder asks for another scene while its own load is being carried out. That request
    // must wait for the next frame, so Loading is active after the first frame and Gameplay after
    // the second.
    engine::SceneManager::RegisterScene("Loading", [] { engine::SceneManager::LoadScene("Gameplay"); });
    engine::SceneManager::LoadScene("Menu");
    // Replaces the request for Menu made in the same frame, so MenuRoot is not there after it.
    engine::SceneManager::LoadScene("Loading");
    RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Loading");
    EXPECT_EQ(engine::GameObject::Find("MenuRoot"), nullptr);
    RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Gameplay");
}

TEST_F(SceneManagerTest, DontDestroyOnLoadOnAChildKeepsItsWholeRoot) {
    engine::SceneManager::RegisterScene("Shop", [] {
        engine::GameObject* root = engine::GameObject::Create("ShopRoot");
        // Only the child is marked. Keeping it alone would tear it from its parent, so ShopRoot
        // has to survive as well.
        engine::SceneManager::DontDestroyOnLoad(engine::GameObject::Create("Till", root->transform()));
    });
    engine::SceneManager::LoadScene("Shop");
    RunFrames(1);
    engine::SceneManager::LoadScene("Gameplay");
    RunFrames(1);
    EXPECT_NE(engine::GameObject::Find("ShopRoot"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Till"), nullptr);
}

}  // namespace

namespace {

TEST_F(SceneManagerTest, ASingleLoadAnnouncesEachSceneItReplacesWhileItsObjectsAreThere) {
    engine::SceneManager::LoadScene("Menu");
    RunFrames(1);
    // Added on top of Menu, so that the single load below has two scenes to replace and the order
    // of their announcements can be checked.
    auto operation = engine::SceneManager::LoadSceneAsync("Gameplay", engine::LoadSceneMode::Additive);
    RunFrames(2);
    ASSERT_TRUE(operation->isDone());

    std::vector<std::string> unloading;
    bool menuThereWhenAnnounced = false;
    engine::SceneManager::sceneUnloading().AddListener([&](const engine::Scene& scene) {
        unloading.push_back(scene.name);
        // Looked up inside the listener, because MenuRoot is gone once the load has finished.
        if (scene.name == "Menu") menuThereWhenAnnounced = engine::GameObject::Find("MenuRoot") != nullptr;
    });
    engine::SceneManager::LoadScene("Data");
    RunFrames(1);
    EXPECT_EQ(unloading, (std::vector<std::string>{"Menu", "Gameplay"}));
    EXPECT_TRUE(menuThereWhenAnnounced);

    // Emptied so that the check below sees only what the additive load announces.
    unloading.clear();
    engine::SceneManager::LoadSceneAsync("Menu", engine::LoadSceneMode::Additive);
    RunFrames(2);
    EXPECT_TRUE(unloading.empty()) << "an additive load replaces nothing";
}

}  // namespace
