/*
 * Exercises the Singleton base through two small subclasses: one that runs the base creation step
 * and outlives scene loads, and one that asks to stay bound to its scene. The tests create
 * instances directly or through registered scenes, run a frame so that destruction and loading
 * take effect, and then check who holds the slot.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/Singleton.h"
#include "tests/support/HeadlessTest.h"

namespace {

class Manager : public Corvane::Singleton<Manager> {
public:
    int setupRuns = 0;
    void Awake() override {
        // The base step cannot end this method for a duplicate, so code after it runs for every
        // instance; the counter makes that visible.
        Singleton::Awake();
        ++setupRuns;
    }
};

class SceneLocal : public Corvane::Singleton<SceneLocal> {
public:
    void Awake() override { MakeSingleton(false); }
};

using SingletonTest = test::HeadlessTest;

TEST_F(SingletonTest, SecondInstanceDestroysItsOwnObject) {
    Manager* first = engine::GameObject::Create("First")->AddComponent<Manager>();
    engine::GameObject* secondObject = engine::GameObject::Create("Second");
    engine::Ref<engine::GameObject> secondRef = secondObject;
    Manager* second = secondObject->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), first);
    // The duplicate is only marked for destruction, so it can still be read here. Its object is
    // gone after the next frame.
    EXPECT_EQ(second->setupRuns, 1) << "the duplicate's own creation handler goes on after the base step";
    RunFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Manager::Ins(), first);
}

TEST_F(SingletonTest, PersistentInstanceSurvivesSceneLoadsFromItsRoot) {
    engine::SceneManager::RegisterScene("Data", [] {
        engine::GameObject* root = engine::GameObject::Create("Root");
        engine::GameObject::Create("Child", root->transform())->AddComponent<Manager>();
    });
    engine::SceneManager::RegisterScene("Menu", [] {});
    engine::SceneManager::LoadScene("Data");
    RunFrames(1);
    engine::SceneManager::LoadScene("Menu");
    RunFrames(1);
    ASSERT_NE(Manager::Ins(), nullptr);
    EXPECT_NE(engine::GameObject::Find("Root"), nullptr) << "the whole root is kept";
}

TEST_F(SingletonTest, SceneLocalInstanceIsReplacedByTheNextScenes) {
    engine::SceneManager::RegisterScene("Gameplay",
                                        [] { engine::GameObject::Create("Board")->AddComponent<SceneLocal>(); });
    engine::SceneManager::LoadScene("Gameplay");
    RunFrames(1);
    ASSERT_NE(SceneLocal::Ins(), nullptr);
    // Instance ids are compared because the first object will be gone by then and a new one could
    // reuse its address.
    const auto firstId = SceneLocal::Ins()->GetInstanceID();
    engine::SceneManager::LoadScene("Gameplay");
    RunFrames(1);
    ASSERT_NE(SceneLocal::Ins(), nullptr);
    EXPECT_NE(SceneLocal::Ins()->GetInstanceID(), firstId)
        << "the unloaded one counts as absent, so the new one takes the slot";
}

}  // namespace
