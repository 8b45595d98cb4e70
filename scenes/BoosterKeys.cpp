/*
 * Ties four number keys to booster types and sends each press to BoosterManager::Buy(), with one
 * log message for a purchase and one for too few coins.
 */
#include "scenes/BoosterKeys.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "skills/BoosterManager.h"

#include <array>
#include <string>
#include <utility>

namespace Corvane::Brasswing {

namespace {

constexpr std::array<std::pair<engine::KeyCode, BoosterType>, 4> kKeys{{
    {engine::KeyCode::Alpha5, BoosterType::DOUBLE_GUN_DAMAGE},
    {engine::KeyCode::Alpha6, BoosterType::DOUBLE_GUN_FIRE_RATE},
    {engine::KeyCode::Alpha7, BoosterType::DOUBLE_ENEMY_COIN},
    {engine::KeyCode::Alpha8, BoosterType::INVINCIBLE_SHIELD},
}};

}  // namespace

void BoosterKeys::Update() {
    for (const auto& [key, type] : kKeys) {
        if (!engine::Input::GetKeyDown(key)) continue;
        // An owned string that both callbacks copy, so they do not depend on this loop pass still
        // running when they are called.
        const std::string name(engine::EnumName(type));
        BoosterManager::Buy(
            type, [name] { engine::Log::Info("Booster {} bought", name); },
            [name] { engine::Log::Info("Not enough coins for the {} booster", name); });
    }
}

}  // namespace Corvane::Brasswing
