#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace test {

// Measures of rendered PCM that the audio tests share.
inline float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline float Rms(const std::vector<float>& samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The largest step between neighbouring samples inside the clip.
inline float LargestStep(const std::vector<float>& samples) {
    float step = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// The step a looping clip makes from its last sample back to its first.
inline float LoopJump(const std::vector<float>& samples) {
    return samples.empty() ? 0.0f : std::abs(samples.front() - samples.back());
}

// Upward zero crossings per second over [from, to) samples: a sine's frequency.
inline float CrossingsPerSecond(const std::vector<float>& samples, std::size_t from, std::size_t to, int rate) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to && i < samples.size(); ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++crossings;
    }
    return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(to - from);
}

}  // namespace test
