/*
 * Draws the board from sprites and text. AddSprite is the shared step under the units, slots and
 * shield; BuildUnit hangs a number on such a sprite, and PlaceUnits calls it for each filled slot.
 * BuildBoard and PlaceUnits read the same lane and bench arrays, so changing a row there moves its
 * slots and its units together.
 */
#include "prefabs/BoardArt.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

GameObject* BoardArt::BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* component = camera->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height, so 9.6 shows 19.2 units from top to bottom.
    component->SetOrthographicSize(kCameraSize);
    component->SetBackgroundColor(Color::FromBytes(94, 168, 70));
    return camera;
}

GameObject* BoardArt::AddSprite(const std::string& name, const std::string& sprite, Vector3 position, const char* layer,
                                int order, float scale, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    // Under a parent the position is an offset from it, so a zero position puts the picture on the
    // parent's own spot.
    if (parent != nullptr) {
        object->transform()->SetLocalPosition(position);
    } else {
        object->transform()->SetPosition(position);
    }
    object->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(engine::SpriteCatalog::Get(sprite));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return object;
}

GameObject* BoardArt::BuildUnit(int type, Vector3 position) {
    // The type counts from 0 in the sprite name but from 1 in what is shown: type 4 draws
    // chicken_04 with the label 05.
    GameObject* unit = AddSprite(fmt::format("Unit {:02d}", type + 1), fmt::format("chicken_{:02d}", type), position,
                                 "Gameplay", 0, kUnitScale);
    GameObject* label = GameObject::Create("Number", unit->transform());
    // The label is a child, so the unit's 0.8 scale applies to it as well: 0.62 to the right ends
    // up about 0.5 board units away.
    label->transform()->SetLocalPosition({0.62f, -0.1f, 0.0f});
    auto* text = label->AddComponent<engine::TextMesh>(fmt::format("{:02d}", type + 1));
    text->SetSize(0.62f);
    text->SetBold(true);
    text->SetColor(Color::white());
    text->SetOutlineColor(Color::FromBytes(59, 42, 32));
    text->SetSortingLayerName("Gameplay");
    text->SetSortingOrder(10);
    return unit;
}

void BoardArt::BuildBoard() {
    AddSprite("Background", "background", {0.0f, 0.0f, 0.0f}, "Background");
    // Slots lie 0.25 below the spot of the unit on them: in lane 0 the unit is at y 5.6 and its
    // slot at 5.35.
    for (float laneY : kLaneY) AddSprite("Battle Slot", "battle_slot", {kBattleSlotX, laneY - 0.25f, 0.0f}, "Board");
    AddSprite("Shield", "shield_wall", {kShieldX, 2.4f, 0.0f}, "Board", 5);
    for (float benchY : kBenchY) {
        for (float benchX : kBenchX) AddSprite("Bench Slot", "bench_slot", {benchX, benchY - 0.25f, 0.0f}, "Board");
    }
}

void BoardArt::PlaceUnits(const int (&battleTypes)[5], const int (&benchTypes)[2][5]) {
    for (int lane = 0; lane < 5; ++lane) {
        if (battleTypes[lane] >= 0) BuildUnit(battleTypes[lane], {kBattleSlotX, kLaneY[lane], 0.0f});
    }
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int type = benchTypes[row][column];
            if (type >= 0) BuildUnit(type, {kBenchX[column] - 0.1f, kBenchY[row], 0.0f});
        }
    }
}

}  // namespace Corvane::Brasswing
