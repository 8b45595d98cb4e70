#include "engine/input/Input.h"
#include "engine/render/DrawModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

// The interface reads the pointer and draws on the screen overlay, so input and drawing
// come with it.
void PrepareRuntime(engine::Runtime& runtime) {
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
    engine::Input::InstallState(runtime);
    engine::UiSystem::Install(runtime);
}

}  // namespace test
