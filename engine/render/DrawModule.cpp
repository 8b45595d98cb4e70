/*
 * Installs the per-Runtime state of the sprite catalog and the screen overlay.
 */
#include "engine/render/DrawModule.h"

#include "engine/render/ScreenOverlay.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

void DrawModule::Install(Runtime& runtime) {
    SpriteCatalog::InstallState(runtime);
    ScreenOverlay::InstallState(runtime);
}

}  // namespace engine
