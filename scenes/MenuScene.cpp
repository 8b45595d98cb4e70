/*
 * Builds the menu's objects: camera, background, event system, the menu screen and the first scene
 * controller. The screen is made from a layout found through the dialog database, so that has to
 * be in place before Build runs. Its audio is installed while the screen is inactive, and only
 * then is it switched on.
 */
#include "scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayoutLoader.h"
#include "level/FirstSceneController.h"
#include "prefabs/BoardArt.h"
#include "scenes/MenuMusic.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"
#include "ui/MainUI.h"
#include "ui/MainUIAnim.h"
#include "ui/NoAdsBtn.h"

namespace Corvane::Brasswing {
namespace {

void BuildMainUI() {
    const DialogDB* dialogs = DialogDB::Ins();
    const engine::UiElementSpec* layout =
        dialogs != nullptr && dialogs->types() != nullptr ? dialogs->types()->Layout(MainUI::kLayout) : nullptr;
    // Leaving here also skips the menu music, but Build carries on, so the background and the
    // first scene controller are still there.
    if (layout == nullptr) {
        engine::Log::Error("[Menu] No menu layout: the menu has no buttons");
        return;
    }
    auto* music = engine::GameObject::Create("Menu Music")->AddComponent<MenuMusic>();
    engine::GameObject* screen = engine::UiLayoutLoader::Instantiate(*layout, nullptr);
    screen->SetName(MenuScene::kMenuName);
    // The audio is in place before the menu is first enabled and asks for it.
    screen->SetActive(false);
    screen->AddComponent<MainUI>()->InstallAudio(music);
    screen->AddComponent<MainUIAnim>();
    // The element is optional: a layout without it gives a menu that simply lacks this component.
    if (engine::Transform* noAds = Dialog::FindElement(*screen->transform(), "NoAdsButton"))
        noAds->gameObject()->AddComponent<NoAdsBtn>();
    screen->SetActive(true);
}

}  // namespace

void MenuScene::Build() {
    BoardArt::BuildCamera();
    BoardArt::AddSprite("Menu Background", "menu_background", {0.0f, 0.0f, 0.0f}, "Background", 0,
                        BoardArt::kCameraSize * 2.0f / 9.6f);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    BuildMainUI();
    engine::GameObject::Create("First Scene Controller")->AddComponent<FirstSceneController>();
}

}  // namespace Corvane::Brasswing
