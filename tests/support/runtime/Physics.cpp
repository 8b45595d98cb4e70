/*
 * Gives the physics tests a Runtime with just the physics world.
 */
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

void PrepareRuntime(engine::Runtime& runtime) { runtime.Install<engine::PhysicsWorld>(); }

}  // namespace test
