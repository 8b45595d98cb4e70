#include "scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"
#include "level/FirstSceneController.h"
#include "prefabs/BoardArt.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuPlayButton.h"

#include <string>

namespace Corvane::Brasswing {
namespace {

// The button picture is 240 × 88 pixels at 100 pixels a unit, drawn at this scale (which
// the collider takes from the transform).
constexpr float kPlayButtonScale = 1.5f;
constexpr engine::Vector2 kPlayButtonSize{2.4f, 0.88f};
constexpr float kLabelSize = 0.5f;

void BuildPlayButton() {
    engine::GameObject* button = BoardArt::AddSprite(MenuScene::kPlayButtonName, "button_green",
                                                     MenuScene::kPlayButtonPosition, "UI", 0, kPlayButtonScale);
    button->AddComponent<engine::BoxCollider2D>()->SetSize(kPlayButtonSize);
    button->AddComponent<MenuPlayButton>(std::string(GameplayScene::kName));
    engine::GameObject* label = engine::GameObject::Create("Play Label", button->transform());
    auto* text = label->AddComponent<engine::TextMesh>("PLAY");
    text->SetSortingLayerName("UI");
    text->SetSortingOrder(1);
    text->SetSize(kLabelSize / kPlayButtonScale);
    text->SetBold(true);
    text->SetOutlineColor(engine::Color::black());
}

}  // namespace

void MenuScene::Build() {
    BoardArt::BuildCamera();
    BoardArt::AddSprite("Menu Background", "menu_background", {0.0f, 0.0f, 0.0f}, "Background", 0,
                        BoardArt::kCameraSize * 2.0f / 9.6f);
    BuildPlayButton();
    engine::GameObject::Create("First Scene Controller")->AddComponent<FirstSceneController>();
}

}  // namespace Corvane::Brasswing
