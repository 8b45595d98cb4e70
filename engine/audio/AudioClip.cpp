/*
 * Builds clips from ready samples or from a renderer that runs at the first Samples call, whose
 * result is then kept.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace engine {

// Rate and channel count are raised to at least 1, so a clip given 0 channels counts as mono.
AudioClip::AudioClip(std::string name, int sampleRate, int channels)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_channels(std::max(1, channels)) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples) {
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), sampleRate, channels));
    clip->m_samples = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, int sampleRate, int channels, Renderer render) {
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), sampleRate, channels));
    clip->m_render = std::move(render);
    return clip;
}

const std::vector<float>& AudioClip::Samples() const {
    if (m_render) {
        // The renderer is taken out and cleared before it runs, so later calls skip it and what it
        // holds is released on leaving this block.
        Renderer render = std::move(m_render);
        m_render = nullptr;
        m_samples = render();
    }
    return m_samples;
}

}  // namespace engine
