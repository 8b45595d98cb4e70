#include "level/Vorn_WaveControllerTemplate.h"

#include "engine/core/GameObject.h"
#include "level/Vorn_WaveController.h"

namespace Corvane::Vornhold {

Vorn_WaveController* Vorn_WaveControllerTemplate::Instantiate(engine::Vector3 position) const {
    // Built inactive, so that it wakes with its fields set even when this runs inside
    // another object's Awake.
    engine::GameObject* root = engine::GameObject::Create(name.empty() ? "WaveController" : name);
    root->SetActive(false);
    root->transform()->SetPosition(position);
    auto* controller = root->AddComponent<Vorn_WaveController>();
    controller->waves = waves;
    controller->spawnPosition = spawnPosition;
    controller->spawnAtTransform = spawnAtTransform;
    controller->randomSpawnPos = randomSpawnPos;
    root->SetActive(true);
    return controller;
}

}  // namespace Corvane::Vornhold
