#pragma once

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/Prefs.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/ThroughMainCamera.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

// A level of the game from the project's assets, played through a script of input put in
// front of the game as its input system; the progress lives in a store in memory.
//   LoadScriptedLevel();                 // the level of the save, until it plays
//   script->Key(script->frame() + 1, engine::KeyCode::F);
class ScriptedLevelTest : public HeadlessTest {
protected:
    using LevelChoice = Corvane::Brasswing::GameplayScene::LevelChoice;

    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
    }
    void TearDown() override {
        StopScript();
        HeadlessTest::TearDown();
    }

    // Loads the game's data scene and then the level, and returns once it plays. With
    // autoplay, an autoplayer plays it through the script.
    void LoadScriptedLevel(LevelChoice level = {1, true}, engine::ScriptedInputSource::WorldToScreen convert = {},
                           bool autoplay = false) {
        assets = LoadProjectAssets();
        auto source = std::make_unique<engine::ScriptedInputSource>();
        script = source.get();
        if (convert) source->SetWorldToScreen(std::move(convert));
        inputSystem = std::make_unique<engine::InputSystem>(std::move(source));
        engine::Application::AddSystem(inputSystem.get());
        Corvane::Brasswing::GameplayScene::Register(assets, level, nullptr, autoplay ? script : nullptr);
        engine::SceneManager::LoadScene(Corvane::Brasswing::GameplayScene::kDataScene);
        ASSERT_TRUE(runner.RunUntil(
            [] { return Corvane::Brasswing::GameController::state == Corvane::Brasswing::GameState::Playing; }, 300));
    }

    // Takes the script's input system out of the game (before the runtime is thrown away).
    void StopScript() {
        if (inputSystem) engine::Application::RemoveSystem(inputSystem.get());
        inputSystem.reset();
        script = nullptr;
    }

    std::shared_ptr<const Corvane::Brasswing::GameAssets> assets;
    engine::ScriptedInputSource* script = nullptr;
    std::unique_ptr<engine::InputSystem> inputSystem;
};

}  // namespace test
