#include "board/BoardController.h"
#include "combat/CombatSeams.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawModule.h"
#include "engine/render/RenderModule.h"
#include "level/GameController.h"
#include "level/Vorn_WaveController.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

// Everything the game's scenes use, as the app installs it.
void PrepareRuntime(engine::Runtime& runtime) {
    runtime.Install<engine::PhysicsWorld>();
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
    engine::Input::InstallState(runtime);
    Corvane::Brasswing::GameController::InstallState(runtime);
    Corvane::Vornhold::Vorn_WaveController::InstallState(runtime);
    Corvane::Brasswing::CombatSeams::InstallState(runtime);
    Corvane::Brasswing::BoardController::InstallState(runtime);
}

}  // namespace test
