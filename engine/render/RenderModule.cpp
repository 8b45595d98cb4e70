/*
 * Runs the render state installers on one Runtime; the renderer list among them must exist before
 * the first Renderer is constructed.
 */
#include "engine/render/RenderModule.h"

#include "engine/render/AnimatorControllers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void RenderModule::Install(Runtime& runtime) {
    SortingLayers::InstallState(runtime);
    AnimatorControllers::InstallState(runtime);
    Camera::InstallState(runtime);
    Renderer::InstallState(runtime);
}

}  // namespace engine
