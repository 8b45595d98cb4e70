/*
 * Goes through a fixed key table every frame and presses the skill button of each key that has
 * just gone down; several keys in one frame all count, in table order.
 */
#include "scenes/SkillKeys.h"

#include "engine/input/Input.h"
#include "skills/SkillButton.h"

#include <array>
#include <utility>

namespace Corvane::Brasswing {

namespace {

// Keep the array size equal to the number of rows: a spare entry would be value-initialised and
// still be polled.
constexpr std::array<std::pair<engine::KeyCode, SkillCollectedType>, 4> kSkillKeys{{
    {engine::KeyCode::Alpha1, SkillCollectedType::FreezeAllEnemy},
    {engine::KeyCode::Alpha2, SkillCollectedType::RainOfFireball},
    {engine::KeyCode::Alpha3, SkillCollectedType::RainOfMissile},
    {engine::KeyCode::Alpha4, SkillCollectedType::ReduceHaftMovement},
}};

}  // namespace

void SkillKeys::Update() {
    for (const auto& [key, type] : kSkillKeys) {
        if (engine::Input::GetKeyDown(key)) SkillButtonPress(type);
    }
}

}  // namespace Corvane::Brasswing
