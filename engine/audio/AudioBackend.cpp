/*
 * Keeps the current back end as a Runtime service; without a Runtime, reading gives nullptr and
 * setting does nothing.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/core/Runtime.h"

namespace engine {

AudioBackend* AudioBackend::Current() {
    return Runtime::Exists() ? Runtime::Current().Service<AudioBackend>() : nullptr;
}

void AudioBackend::SetCurrent(AudioBackend* backend) {
    if (Runtime::Exists()) Runtime::Current().SetService<AudioBackend>(backend);
}

}  // namespace engine
