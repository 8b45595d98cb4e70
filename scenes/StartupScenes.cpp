/*
 * Registers the builders of the loading, data and menu scenes, and leaves the gameplay scene to
 * GameplayScene::Register. Nothing is built at registration; each builder runs when its scene is
 * loaded. In the loading scene, progress flows from LoadingScene's OnLoading event to
 * LoadingUI::UpdateUI.
 */
#include "scenes/StartupScenes.h"

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "level/LoadingScene.h"
#include "level/LoadingUI.h"
#include "prefabs/BoardArt.h"
#include "scenes/DataScene.h"
#include "scenes/LoadingOverlayView.h"
#include "scenes/MenuScene.h"

#include <string>

namespace Corvane::Brasswing {
namespace {

void BuildLoadingScene() {
    BoardArt::BuildCamera();
    BoardArt::AddSprite("Loading Background", "menu_background", {0.0f, 0.0f, 0.0f}, "Background", 0,
                        BoardArt::kCameraSize * 2.0f / 9.6f);
    engine::GameObject* screen = engine::GameObject::Create("Loading UI");
    screen->AddComponent<LoadingOverlayView>();
    auto* ui = screen->AddComponent<LoadingUI>();
    auto* loading = engine::GameObject::Create("Loading Scene")
                        ->AddComponent<LoadingScene>(GameScene::Menu, GameScene::DataTransfer);
    // The UI object is created first because the listener is bound to its pointer.
    loading->OnLoading.AddListener(engine::Action<float>::Bind<&LoadingUI::UpdateUI>(ui));
}

}  // namespace

void StartupScenes::Register(std::shared_ptr<const GameAssets> assets, GameplayScene::ReportLine report) {
    // The level choice is left at its default, there is no autoplay pointer, and the last argument
    // asks for the return to the menu. The assets are copied rather than moved because the data
    // scene's builder below needs them too.
    GameplayScene::Register(assets, {}, std::move(report), nullptr, true);
    engine::SceneManager::RegisterScene(std::string(kLoading), [] { BuildLoadingScene(); });
    engine::SceneManager::RegisterScene(std::string(kDataTransfer), [assets] { DataScene::Build(*assets); });
    engine::SceneManager::RegisterScene(std::string(MenuScene::kName), [] { MenuScene::Build(); });
}

}  // namespace Corvane::Brasswing
