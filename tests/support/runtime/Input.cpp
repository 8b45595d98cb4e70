#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

// The input module reads cameras for the scripted pointer, so the render model comes too.
void PrepareRuntime(engine::Runtime& runtime) {
    engine::RenderModule::Install(runtime);
    engine::Input::InstallState(runtime);
}

}  // namespace test
