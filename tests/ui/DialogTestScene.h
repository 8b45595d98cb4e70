#pragma once

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/DataSceneKit.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing::test_kit {

// The app's data scene (with its dialog canvas) over the project's assets, on the
// 540 x 960 scripted-input screen of the interface tests. Counts the manager's opened and
// closed notifications.
class DialogTestScene : public test::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
        objects = test::StartDataScene(runner, *assets);
        manager = objects.dialogs;
        ASSERT_NE(manager, nullptr);
        manager->onDialogsOpened.AddListener([this] { ++opened; });
        manager->onDialogsClosed.AddListener([this] { ++closed; });
    }

    Dialog* Open(DialogType type, ShowType option) {
        Dialog* dialog = manager->GetDialog(type);
        manager->Show(dialog, option);
        return dialog;
    }
    // The centre on screen of the element named name inside root.
    static engine::Vector2 CentreOf(engine::GameObject* root, const std::string& name) {
        engine::Transform* found = Dialog::FindElement(*root->transform(), name);
        EXPECT_NE(found, nullptr) << name;
        if (found == nullptr) return {};
        const engine::UiRect rect = found->gameObject()->GetComponent<engine::RectTransform>()->rect();
        return rect.min + rect.size * 0.5f;
    }
    bool OverlayOn() const {
        engine::Transform* overlay = manager->transform()->Find("Overlay");
        return overlay != nullptr && overlay->gameObject()->GetComponent<engine::Image>()->enabled();
    }
    static bool Visible(const Dialog* dialog) { return dialog->gameObject()->activeInHierarchy(); }

    std::shared_ptr<const GameAssets> assets;
    DataScene::Objects objects;
    DialogDB* manager = nullptr;
    int opened = 0;
    int closed = 0;
};

}  // namespace Corvane::Brasswing::test_kit
