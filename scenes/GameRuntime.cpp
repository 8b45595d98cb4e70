/*
 * Equips a runtime with the engine's modules for physics, drawing, UI and input, then with the
 * state that the game's controllers and seams keep in it. Create does so for a new runtime and
 * hands over ownership, while Install works on one the caller already has.
 */
#include "scenes/GameRuntime.h"

#include "board/BoardController.h"
#include "combat/CombatSeams.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiSystem.h"
#include "level/GameController.h"
#include "level/Vorn_WaveController.h"
#include "progression/ProgressionSeams.h"
#include "ui/UiSeams.h"

namespace Corvane::Brasswing {

std::unique_ptr<engine::Runtime> GameRuntime::Create() {
    auto runtime = std::make_unique<engine::Runtime>();
    Install(*runtime);
    return runtime;
}

// The target is passed to each call explicitly, so nothing in this function relies on
// Runtime::Current.
void GameRuntime::Install(engine::Runtime& runtime) {
    runtime.Install<engine::PhysicsWorld>();
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
    engine::UiSystem::Install(runtime);
    engine::Input::InstallState(runtime);
    GameController::InstallState(runtime);
    Vornhold::Vorn_WaveController::InstallState(runtime);
    CombatSeams::InstallState(runtime);
    BoardController::InstallState(runtime);
    ProgressionSeams::InstallState(runtime);
    UiSeams::InstallState(runtime);
}

}  // namespace Corvane::Brasswing
