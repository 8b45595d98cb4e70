/*
 * Ties the game speed to one component's life: enabling it applies the speed, F steps it and logs
 * the new label, and disabling resets it.
 */
#include "scenes/GameSpeedKey.h"

#include "data/GameSpeed.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Corvane::Brasswing {

void GameSpeedKey::OnEnable() { GameSpeed::Apply(); }

void GameSpeedKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::F)) return;
    engine::Log::Info("Game speed {}", GameSpeed::Label(GameSpeed::Cycle()));
}

void GameSpeedKey::OnDisable() { GameSpeed::Reset(); }

}  // namespace Corvane::Brasswing
