#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

// The choice of a run's audio back end. A silent run (headless, muted, a screenshot)
// never opens a device; a machine without a usable sound device plays silently too, with
// one warning line, and the game goes on.
class AudioBackends {
public:
    static std::unique_ptr<AudioBackend> Open(bool silent);
};

}  // namespace engine
