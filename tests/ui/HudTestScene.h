#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/Dialog.h"
#include "ui/GUIManager.h"
#include "ui/GameplayHud.h"

#include <string>

namespace Corvane::Brasswing::test_kit {

// The data scene with the project's HUD built over it (no level running, no shield): the
// HUD's elements are found by name as a player sees them.
class HudTestScene : public DialogTestScene {
protected:
    void SetUp() override {
        DialogTestScene::SetUp();
        hud = GameplayHud::Build(assets->hud, {nullptr});
        ASSERT_NE(hud, nullptr);
        RunFrames(1);
    }

    engine::GameObject* Element(const std::string& name) const {
        engine::Transform* found = Dialog::FindElement(*hud->transform(), name);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    std::string TextOf(const std::string& name) const {
        engine::GameObject* element = Element(name);
        return element != nullptr ? element->GetComponent<engine::Text>()->text() : std::string("(missing)");
    }

    GUIManager* hud = nullptr;
};

}  // namespace Corvane::Brasswing::test_kit
