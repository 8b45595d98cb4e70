#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as PCM: float samples in [-1, 1], interleaved by channel, at a sample rate. A
// clip made from a recipe is rendered the first time its samples are asked for, so a run
// only pays for the sounds it plays. Clips are shared (std::shared_ptr<const AudioClip>)
// between the sources that play them and the back end that holds their converted copy.
class AudioClip {
public:
    using Renderer = std::function<std::vector<float>()>;

    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples);
    // render runs once, on the first call of Samples().
    static std::shared_ptr<const AudioClip> Deferred(std::string name, int sampleRate, int channels, Renderer render);

    const std::string& name() const { return m_name; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    const std::vector<float>& Samples() const;
    bool rendered() const { return !m_render; }
    // Sample frames (one sample per channel each); renders the clip.
    std::size_t frames() const { return Samples().size() / static_cast<std::size_t>(m_channels); }
    // Seconds; renders the clip.
    double length() const { return static_cast<double>(frames()) / m_sampleRate; }

private:
    AudioClip(std::string name, int sampleRate, int channels);

    std::string m_name;
    int m_sampleRate;
    int m_channels;
    mutable std::vector<float> m_samples;
    mutable Renderer m_render;
};

}  // namespace engine
