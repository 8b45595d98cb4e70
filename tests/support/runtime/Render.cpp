/*
 * Installs the render module alone, without the draw module.
 */
#include "engine/render/RenderModule.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

void PrepareRuntime(engine::Runtime& runtime) { engine::RenderModule::Install(runtime); }

}  // namespace test
