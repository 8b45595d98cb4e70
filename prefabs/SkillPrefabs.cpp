/*
 * Builds the skill manager object and, for each entry of the assets, a child object whose
 * controller class depends on the entry's type and on whether it has scan data. The manager's
 * object is created first because the controllers are parented to it, and the finished list is
 * handed over at the end in the order of the assets. Rain controllers also get child objects that
 * mark points in the world.
 */
#include "prefabs/SkillPrefabs.h"

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "skills/FreezeAllEnemy.h"
#include "skills/RainOfBullets.h"

#include <string>

namespace Corvane::Brasswing {

namespace {

// Uses SetPosition after parenting, so the point is placed in the world and not relative to its
// parent; z is 0.
engine::Transform* BuildPoint(const std::string& name, engine::Vector2 position, engine::Transform* parent) {
    engine::GameObject* point = engine::GameObject::Create(name, parent);
    point->transform()->SetPosition({position.x, position.y, 0.0f});
    return point->transform();
}

void ConfigureRain(RainOfBullets& rain, const CollectedSkillAssets::RainScan& scan) {
    engine::Transform* root = rain.transform();
    // The scan stores a layer number, while the controller takes a mask with that layer's bit set.
    rain.SetCheckingLayer(static_cast<int>(engine::LayerMask::Bit(scan.layer)));
    rain.SetCheckingRadius(scan.radius);
    rain.SetCenterPoint(BuildPoint("Center Point", scan.center, root));
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    for (engine::Vector2 position : scan.spawnPoints)
        spawnPoints.emplace_back(BuildPoint("Spawn Point", position, root));
    rain.SetSpawnPoints(std::move(spawnPoints));
}

SkillController* BuildController(const CollectedSkillAssets::Skill& skill, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(std::string(engine::EnumName(skill.type)), parent);
    SkillController* controller = nullptr;
    // The freeze is recognised by its type, before the scan is looked at; a rain is recognised
    // only by having a scan.
    if (skill.type == SkillCollectedType::FreezeAllEnemy) {
        controller = object->AddComponent<FreezeAllEnemy>();
    } else if (skill.scan) {
        auto* rain = object->AddComponent<RainOfBullets>();
        ConfigureRain(*rain, *skill.scan);
        controller = rain;
    } else {
        controller = object->AddComponent<SkillController>();
    }
    controller->type = skill.type;
    controller->skillStat = skill.stat;
    return controller;
}

}  // namespace

SkillCollectedManager* SkillPrefabs::Build(const CollectedSkillAssets& assets) {
    engine::ConstructionScope construction;
    engine::GameObject* root = engine::GameObject::Create("Skill Collected Manager");
    auto* manager = root->AddComponent<SkillCollectedManager>();
    std::vector<engine::Ref<SkillController>> controllers;
    for (const CollectedSkillAssets::Skill& skill : assets.skills)
        controllers.emplace_back(BuildController(skill, root->transform()));
    manager->SetSkillControllers(std::move(controllers));
    return manager;
}

}  // namespace Corvane::Brasswing
