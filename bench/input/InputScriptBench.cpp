// Loading an input script and playing its first frame, for scripts whose lines come in
// frame order, in reverse, shuffled, and as drag lines that overlap: the order of the lines
// must not change the cost by more than the sort's own n log n.

#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kTaps = 80000;

enum class Order { Ascending, Descending, Shuffled };

std::string TapScript(Order order) {
    std::vector<int> frames(kTaps);
    std::iota(frames.begin(), frames.end(), 1);
    if (order == Order::Descending) std::reverse(frames.begin(), frames.end());
    if (order == Order::Shuffled) std::shuffle(frames.begin(), frames.end(), std::mt19937(20261223));
    std::string script;
    for (const int frame : frames) script += std::to_string(frame * 2) + " tap 100 200\n";
    return script;
}

// Sixteen drags of 10 000 frames each, all running at the same time.
std::string OverlappingDrags() {
    std::string script;
    for (int line = 0; line < 16; ++line) script += std::to_string(line + 1) + " drag 0 0 500 500 10000\n";
    return script;
}

void LoadAndPlayFirstFrame(benchmark::State& state, const std::string& script) {
    for (auto _ : state) {
        engine::ScriptedInputSource source;
        source.LoadText(script, "bench.input");
        engine::InputState input;
        source.Poll(input);
        benchmark::DoNotOptimize(source.finished());
    }
    state.SetLabel(std::to_string(script.size()) + " bytes");
}

void BM_TapsAscending(benchmark::State& state) { LoadAndPlayFirstFrame(state, TapScript(Order::Ascending)); }
void BM_TapsDescending(benchmark::State& state) { LoadAndPlayFirstFrame(state, TapScript(Order::Descending)); }
void BM_TapsShuffled(benchmark::State& state) { LoadAndPlayFirstFrame(state, TapScript(Order::Shuffled)); }
void BM_SixteenOverlappingDrags(benchmark::State& state) { LoadAndPlayFirstFrame(state, OverlappingDrags()); }

BENCHMARK(BM_TapsAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapsDescending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapsShuffled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixteenOverlappingDrags)->Unit(benchmark::kMillisecond);

}  // namespace
