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

// Combat plays on the level: its physics, pictures and game states, and its own seams.
void PrepareRuntime(engine::Runtime& runtime) {
    runtime.Install<engine::PhysicsWorld>();
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
    engine::Input::InstallState(runtime);
    Corvane::Brasswing::GameController::InstallState(runtime);
    Corvane::Vornhold::Vorn_WaveController::InstallState(runtime);
    Corvane::Brasswing::CombatSeams::InstallState(runtime);
}

}  // namespace test
