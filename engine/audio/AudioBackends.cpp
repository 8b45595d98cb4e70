/*
 * Picks the null back end for silent runs and otherwise tries the SDL device first.
 */
#include "engine/audio/AudioBackends.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> AudioBackends::Open(bool silent) {
    if (silent) return std::make_unique<NullAudioBackend>();
    std::string error;
    // A null device falls through to the warning, which reports the text Open left in error.
    if (std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open(error)) return device;
    Log::Warning("No sound device could be opened ({}); the game plays silently", error);
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
