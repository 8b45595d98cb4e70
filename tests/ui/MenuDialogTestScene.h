#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/DialogList.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing::test_kit {

// The data scene's dialogs with shortcuts to read and press the menu dialogs' elements by
// name, and a counter of posts of one game event.
class MenuDialogTestScene : public DialogTestScene {
protected:
    static std::string TextOf(engine::GameObject* root, const std::string& name) {
        auto* text = DialogList::Find<engine::Text>(*root->transform(), name);
        EXPECT_NE(text, nullptr) << name;
        return text != nullptr ? text->text() : std::string{};
    }
    static std::string SpriteOf(engine::GameObject* root, const std::string& name) {
        auto* image = DialogList::Find<engine::Image>(*root->transform(), name);
        EXPECT_NE(image, nullptr) << name;
        return image != nullptr ? image->sprite() : std::string{};
    }
    static bool Shows(engine::GameObject* root, const std::string& name) {
        engine::Transform* found = Dialog::FindElement(*root->transform(), name);
        return found != nullptr && found->gameObject()->activeInHierarchy();
    }
    // The rows of the dialog's list, top first.
    static std::vector<engine::GameObject*> Rows(Dialog* dialog) {
        std::vector<engine::GameObject*> rows;
        engine::RectTransform* content = DialogList::Content(*dialog->transform(), "List");
        EXPECT_NE(content, nullptr);
        if (content == nullptr) return rows;
        for (engine::Transform* row : content->transform()->children()) rows.push_back(row->gameObject());
        return rows;
    }
    void Press(engine::GameObject* root, const std::string& name) { Tap(CentreOf(root, name)); }

    // Counts every post of event from now on.
    void CountPosts(ActionEventDispatcher::GameplayAction event) {
        ActionEventDispatcher::ActionManagerExtension::RegisterActionEvent(
            nullptr, event, ActionEventDispatcher::ActionCallback([this](const std::any&) { ++posts; }));
    }

    int posts = 0;
};

}  // namespace Corvane::Brasswing::test_kit
