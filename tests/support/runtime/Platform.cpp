#include "engine/input/Input.h"
#include "engine/render/DrawModule.h"
#include "engine/render/RenderModule.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

// The platform assembles input and drawing, so their modules come with it.
void PrepareRuntime(engine::Runtime& runtime) {
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
    engine::Input::InstallState(runtime);
}

}  // namespace test
