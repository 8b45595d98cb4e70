#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/SdlRenderSystem.h"

namespace engine {

bool Screenshot::RenderToPng(const std::filesystem::path& file) {
    SdlRenderSystem* system = SdlRenderSystem::active();
    if (system == nullptr) {
        Log::Error("Screenshot: no drawing back end runs (headless?); {} not written", file.string());
        return false;
    }
    return system->RenderToPng(file);
}

}  // namespace engine
