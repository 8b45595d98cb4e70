// Rendering the game's tunes and sounds, against a plain loop that fills the same number
// of samples with a sine: the ratio says what envelopes, filters, slides and the loop fold
// cost over the bare oscillator, whatever the machine.

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/Synthesiser.h"
#include "engine/storage/JsonFileReader.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <vector>

namespace {

// BRASSWING_ASSETS, when set, replaces the assets folder of the source tree; "sounds" is appended
// in both cases.
std::filesystem::path SoundFolder() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return (folder ? std::filesystem::path(folder) : std::filesystem::path(BRASSWING_SOURCE_DIR) / "assets") / "sounds";
}

// Also sets rate from the file, since the tracks are read for that sample rate and the callers
// need the same value to render or measure them.
std::vector<engine::MusicTrack> Tracks(int& rate) {
    const engine::JsonFileReader reader(SoundFolder() / "music.json");
    rate = reader.Root()["sampleRate"].AsInt();
    std::vector<engine::MusicTrack> tracks;
    for (const engine::JsonNode& node : reader.Root()["tracks"].Items())
        tracks.push_back(engine::SoundRecipeReader::ReadTrack(node, rate));
    return tracks;
}

void RenderGameTunes(benchmark::State& state) {
    int rate = 0;
    // Read before the timed loop, so parsing the JSON is not part of the result.
    const std::vector<engine::MusicTrack> tracks = Tracks(rate);
    std::size_t samples = 0;
    for (auto _ : state) {
        for (const engine::MusicTrack& track : tracks) {
            std::vector<float> rendered = engine::Synthesiser::RenderMusic(track, rate);
            // Summed over all rounds, because the kIsRate counter below divides the total by the
            // elapsed time.
            samples += rendered.size();
            benchmark::DoNotOptimize(rendered.data());
        }
    }
    state.counters["samples/s"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}
BENCHMARK(RenderGameTunes)->Unit(benchmark::kMillisecond);

// The baseline: one plain sine as long as all the tunes together.
void FillPlainSine(benchmark::State& state) {
    int rate = 0;
    std::size_t length = 0;
    // Tracks runs once, before the first pass through the body, so rate is already set when the
    // length is computed from it. Each track is rounded to whole samples on its own.
    for (const engine::MusicTrack& track : Tracks(rate))
        length += static_cast<std::size_t>(std::llround(track.length() * rate));
    std::size_t samples = 0;
    for (auto _ : state) {
        // Allocated inside the timed loop because RenderMusic also hands back a new vector each
        // time; the baseline then pays for its memory too.
        std::vector<float> filled(length);
        double phase = 0.0;
        for (float& sample : filled) {
            sample = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
            // Phase is counted in turns, not radians. At a rate of 44000 each sample adds 0.01, so
            // a turn takes about 100 samples. Taking off the whole part keeps phase from growing
            // over a long buffer, where the sine would lose precision.
            phase += 440.0 / rate;
            phase -= std::floor(phase);
        }
        samples += filled.size();
        benchmark::DoNotOptimize(filled.data());
    }
    state.counters["samples/s"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}
BENCHMARK(FillPlainSine)->Unit(benchmark::kMillisecond);

// The library is loaded anew inside the timed loop, so a round covers reading the folder as well
// as getting the samples of every name. The time is for the whole set, not for one sound.
void RenderEverySoundEffect(benchmark::State& state) {
    for (auto _ : state) {
        const auto library = engine::SoundLibrary::Load(SoundFolder());
        for (const std::string& name : library->SoundNames())
            benchmark::DoNotOptimize(library->Find(name)->Samples().data());
    }
}
BENCHMARK(RenderEverySoundEffect)->Unit(benchmark::kMillisecond);

}  // namespace
