/*
 * Extends the dialog scene with substitutes for what the level dialogs reach outside themselves:
 * scene changes and ads. Scene requests collect in the fader, ad requests and reward events in
 * plain counters, so a test acts on a dialog and then reads these. SetUp puts them in place once
 * the base scene stands, and TearDown takes the ad layer out before the base scene goes.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/IScreenFader.h"
#include "level/GameController.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/IAdsController.h"
#include "ui/UiSeams.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing::test_kit {

// Takes the scene moves the dialogs ask for, instead of loading anything.
class RecordingFader final : public engine::Behaviour, public IScreenFader {
public:
    // The active scene stays as it is, so a test can open another dialog after a move was asked
    // for.
    void GotoScene(const std::string& sceneName) override { scenes.push_back(sceneName); }
    void Awake() override { IScreenFader::Register(this); }

    std::vector<std::string> scenes;
};

// An ad layer that counts what it was asked and pays a rewarded video when told to.
class FakeAds final : public IAdsController {
public:
    void ShowInterstitial() override { ++interstitials; }
    // Asking for a video pays nothing by itself. A test invokes userReward when it wants the
    // reward, which lets it look at the coins in between or send the same reward twice.
    void ShowRewardedVideo() override { ++rewardedVideos; }
    engine::Event<>& OnUserReward() override { return userReward; }

    int interstitials = 0;
    int rewardedVideos = 0;
    engine::Event<> userReward;
};

// The dialog test scene with a recording fader, an installed fake ad layer and counts of
// the reward dialog's two events.
class LevelDialogTestScene : public DialogTestScene {
protected:
    void SetUp() override {
        DialogTestScene::SetUp();
        fader = engine::GameObject::Create("Recording Fader")->AddComponent<RecordingFader>();
        UiSeams::AdsSlot().Install(&ads);
        using ActionEventDispatcher::ActionManagerExtension;
        using ActionEventDispatcher::GameplayAction;
        ActionManagerExtension::RegisterActionEvent(nullptr, GameplayAction::GET_REWARD,
                                                    [this](const std::any&) { ++rewardsShown; });
        ActionManagerExtension::RegisterActionEvent(nullptr, GameplayAction::REWARD_DIALOG_CLOSED,
                                                    [this](const std::any&) { ++rewardsClosed; });
    }
    void TearDown() override {
        // The slot was given the address of a fixture member, so it must be emptied while the
        // fixture still exists.
        UiSeams::AdsSlot().Remove(&ads);
        DialogTestScene::TearDown();
    }

    // A level's game flow controller without waves, started: it has drawn its coin bonus.
    GameController* StartController() {
        auto* controller = engine::GameObject::Create("Game Controller")->AddComponent<GameController>();
        // Without this frame the controller would not have started, and a caller could read the
        // bonus too early.
        RunFrames(1);
        return controller;
    }

    template <typename T>
    T* OpenAs(DialogType type, ShowType option = ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE) {
        // The cast gives null both for a missing dialog and for one of another class. The check is
        // an EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
        auto* dialog = dynamic_cast<T*>(manager->GetDialog(type));
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) manager->Show(dialog, option);
        return dialog;
    }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }
    static std::string TextOf(engine::GameObject* root, const std::string& name);
    static bool ShownInHierarchy(engine::GameObject* root, const std::string& name);

    RecordingFader* fader = nullptr;
    FakeAds ads;
    int rewardsShown = 0;
    int rewardsClosed = 0;
};

// A missing element or one without a Text yields a marker that names it, such as "<no text
// Price>", so a comparison fails with a readable message instead of a crash.
inline std::string LevelDialogTestScene::TextOf(engine::GameObject* root, const std::string& name) {
    engine::Transform* found = Dialog::FindElement(*root->transform(), name);
    const engine::Text* text = found != nullptr ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text() : "<no text " + name + ">";
}

// False covers two cases, an element hidden by itself or by a parent and an element that does not
// exist, so a false result alone does not prove that the element is there.
inline bool LevelDialogTestScene::ShownInHierarchy(engine::GameObject* root, const std::string& name) {
    engine::Transform* found = Dialog::FindElement(*root->transform(), name);
    return found != nullptr && found->gameObject()->activeInHierarchy();
}

}  // namespace Corvane::Brasswing::test_kit
