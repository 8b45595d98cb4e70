/*
 * Prepares a fresh Runtime for the level tests with physics, the render and draw modules and the
 * state of two controllers. Unlike the combat set, it installs neither input state nor combat
 * seams.
 */
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawModule.h"
#include "engine/render/RenderModule.h"
#include "level/GameController.h"
#include "level/Vorn_WaveController.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

void PrepareRuntime(engine::Runtime& runtime) {
    runtime.Install<engine::PhysicsWorld>();
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
    Corvane::Brasswing::GameController::InstallState(runtime);
    Corvane::Vornhold::Vorn_WaveController::InstallState(runtime);
}

}  // namespace test
