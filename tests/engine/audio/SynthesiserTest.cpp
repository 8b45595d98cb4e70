/*
 * Renders small recipes and tunes with Synthesiser and measures the samples rather than comparing
 * them with stored sound. Tone, Recipe and Tune build the input, and the measures from
 * AudioSignal.h judge the output. Sample positions in the checks follow from the rate of 8000 a
 * second: 0.1 s is 800 samples.
 */
#include "engine/audio/Synthesiser.h"

#include "tests/engine/audio/AudioSignal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::MusicNote;
using engine::MusicTrack;
using engine::MusicVoice;
using engine::SoundFilter;
using engine::SoundLayer;
using engine::SoundRecipe;
using engine::Synthesiser;
using engine::Waveform;

constexpr int kRate = 8000;

// A steady tone: slideTo equals the frequency, so the pitch does not move, and the envelope
// sustains at full level, so the volume sets the peak. Its 0.05 s of release follows the duration,
// which makes a tone 400 samples longer than it is held.
SoundLayer Tone(Waveform waveform, float frequency, float duration, float volume = 0.5f) {
    SoundLayer layer;
    layer.waveform = waveform;
    layer.frequency = frequency;
    layer.slideTo = frequency;
    layer.duration = duration;
    layer.volume = volume;
    layer.envelope = {0.01f, 0.0f, 1.0f, 0.05f};
    return layer;
}

SoundRecipe Recipe(std::vector<SoundLayer> layers) { return SoundRecipe{"test", std::move(layers)}; }

struct WaveformCase {
    const char* name;
    Waveform waveform;
};

class EveryWaveform : public ::testing::TestWithParam<WaveformCase> {};

TEST_P(EveryWaveform, SoundsForItsLengthStartsAndEndsInSilenceAndStaysBelowFullScale) {
    const std::vector<float> samples =
        Synthesiser::RenderSound(Recipe({Tone(GetParam().waveform, 220.0f, 0.2f, 1.0f)}), kRate);
    EXPECT_EQ(samples.size(), 2000u) << "0.2 s held and 0.05 s of release at 8000 a second";
    EXPECT_GT(test::Rms(samples), 0.1f);
    EXPECT_LE(test::Peak(samples), Synthesiser::kPeak);
    EXPECT_LT(std::abs(samples.front()), 0.01f) << "the attack starts from silence";
    EXPECT_LT(std::abs(samples.back()), 0.01f) << "the release ends in silence";
}

INSTANTIATE_TEST_SUITE_P(Synthesiser, EveryWaveform,
                         ::testing::Values(WaveformCase{"sine", Waveform::Sine},
                                           WaveformCase{"square", Waveform::Square}, WaveformCase{"saw", Waveform::Saw},
                                           WaveformCase{"triangle", Waveform::Triangle},
                                           WaveformCase{"noise", Waveform::Noise}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Synthesiser, LayersThatWouldClipTogetherAreScaledBelowFullScale) {
    // Six equal layers stay in phase, so they add up to about six times full scale and have to be
    // scaled down to kPeak.
    std::vector<SoundLayer> loud(6, Tone(Waveform::Square, 110.0f, 0.1f, 1.0f));
    const std::vector<float> samples = Synthesiser::RenderSound(Recipe(loud), kRate);
    EXPECT_NEAR(test::Peak(samples), Synthesiser::kPeak, 1e-4f);
}

TEST(Synthesiser, QuietSoundsKeepTheirLevel) {
    const std::vector<float> samples =
        Synthesiser::RenderSound(Recipe({Tone(Waveform::Square, 110.0f, 0.1f, 0.25f)}), kRate);
    // Scaling only goes down: raising each sound to kPeak would fail here.
    EXPECT_NEAR(test::Peak(samples), 0.25f, 1e-3f);
}

TEST(Synthesiser, APitchSlideGlidesFromItsFrequencyToItsTarget) {
    SoundLayer slide = Tone(Waveform::Sine, 200.0f, 1.0f);
    slide.slideTo = 800.0f;
    const std::vector<float> samples = Synthesiser::RenderSound(Recipe({slide}), kRate);
    // Each window is 0.1 s long, so one crossing more or less changes the result by 10 Hz; the
    // tolerance covers that and the glide inside the window. The last window ends at 8000, where
    // the release begins.
    EXPECT_NEAR(test::CrossingsPerSecond(samples, 0, 800, kRate), 210.0f, 30.0f) << "first tenth of a second";
    EXPECT_NEAR(test::CrossingsPerSecond(samples, 7200, 8000, kRate), 780.0f, 40.0f) << "last tenth";
}

TEST(Synthesiser, LayersStartAtTheirOwnTime) {
    SoundLayer late = Tone(Waveform::Sine, 440.0f, 0.1f);
    late.start = 0.5f;
    const std::vector<float> samples = Synthesiser::RenderSound(Recipe({late}), kRate);
    // 0.5 s of delay, 0.1 s held and 0.05 s of release make 0.65 s, or 5200 samples, and the tone
    // begins at sample 4000.
    ASSERT_EQ(samples.size(), 5200u);
    EXPECT_EQ(test::Peak({samples.begin(), samples.begin() + 4000}), 0.0f);
    EXPECT_GT(test::Peak({samples.begin() + 4000, samples.end()}), 0.3f);
}

TEST(Synthesiser, FiltersKeepTheirBandAndCutTheOther) {
    const SoundLayer high = Tone(Waveform::Sine, 3000.0f, 0.5f);
    const SoundLayer low = Tone(Waveform::Sine, 60.0f, 0.5f);
    SoundLayer highThroughLowPass = high;
    highThroughLowPass.filter = {SoundFilter::Type::LowPass, 200.0f};
    SoundLayer lowThroughHighPass = low;
    lowThroughHighPass.filter = {SoundFilter::Type::HighPass, 2000.0f};
    SoundLayer lowThroughLowPass = low;
    lowThroughLowPass.filter = {SoundFilter::Type::LowPass, 2000.0f};

    // Each filtered tone is compared with the same tone unfiltered, so the envelope weighs equally
    // on both sides.
    const float plainHigh = test::Rms(Synthesiser::RenderSound(Recipe({high}), kRate));
    const float plainLow = test::Rms(Synthesiser::RenderSound(Recipe({low}), kRate));
    EXPECT_LT(test::Rms(Synthesiser::RenderSound(Recipe({highThroughLowPass}), kRate)), plainHigh * 0.2f);
    EXPECT_LT(test::Rms(Synthesiser::RenderSound(Recipe({lowThroughHighPass}), kRate)), plainLow * 0.2f);
    EXPECT_GT(test::Rms(Synthesiser::RenderSound(Recipe({lowThroughLowPass}), kRate)), plainLow * 0.9f);
}

TEST(Synthesiser, RendersAreTheSameEveryTimeNoiseIncluded) {
    const SoundRecipe noise = Recipe({Tone(Waveform::Noise, 1.0f, 0.2f)});
    // Exact equality holds only if the noise starts from the same state in each call.
    EXPECT_EQ(Synthesiser::RenderSound(noise, kRate), Synthesiser::RenderSound(noise, kRate));
}

// At 120 beats a minute a beat is 0.5 s or 4000 samples. The release is a parameter because it
// decides how far a note rings into what follows.
MusicTrack Tune(std::vector<MusicNote> notes, float release) {
    MusicVoice voice;
    voice.instrument = Tone(Waveform::Triangle, 1.0f, 1.0f, 0.5f);
    voice.instrument.envelope.release = release;
    voice.notes = std::move(notes);
    return MusicTrack{"tune", 120.0f, {voice}};
}

TEST(Synthesiser, ATuneIsOneLoopOfItsBeats) {
    const std::vector<float> samples =
        Synthesiser::RenderMusic(Tune({{440.0f, 1.0f}, {0.0f, 1.0f}, {330.0f, 2.0f}}, 0.05f), kRate);
    EXPECT_EQ(samples.size(), 16000u) << "four beats at 120 a minute are 2 s";
    EXPECT_LE(test::Peak(samples), Synthesiser::kPeak);
    // The rest covers samples 4000 to 8000; the first note's release of 400 samples runs into it,
    // so the check starts at 4800.
    EXPECT_LT(test::Peak({samples.begin() + 4800, samples.begin() + 8000}), 0.05f) << "the rest is quiet";
}

TEST(Synthesiser, ANoteRingingPastTheLoopsEndCarriesOnAtItsStartWithoutAClick) {
    // The last note's long release crosses the loop point; the loop must continue it.
    const std::vector<float> samples =
        Synthesiser::RenderMusic(Tune({{0.0f, 1.0f}, {0.0f, 1.0f}, {440.0f, 2.0f}}, 0.4f), kRate);
    // The tune opens with rests, so sound in the first 800 samples can only come from the last
    // note, whose release of 0.4 s runs 3200 samples past the end.
    EXPECT_GT(test::Peak({samples.begin(), samples.begin() + 800}), 0.05f) << "the tail is folded onto the start";
    EXPECT_LE(test::LoopJump(samples), test::LargestStep(samples)) << "no step at the loop point beyond the tune's own";
}

}  // namespace
