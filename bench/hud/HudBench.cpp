// The game's own level screen interface as a frame shows it: the HUD built from its layout
// (counters, wave bar, skill and booster grids, shield buttons, the gun panel) over the
// data scene, with the level map open (20 level buttons in a scroll view), laid out and
// drawn offscreen by the SDL software renderer; and the HUD alone, as a level plays. "budget" is the frame time as a
// fraction of 33.3 ms (a frame at 30 frames per second); the goal is at most 0.1. One case credits a coin every frame,
// so the HUD's counter changes and every frame pays a layout pass; the other changes nothing.
#include "bench/support/OffscreenRenderSystem.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/DataScene.h"
#include "scenes/GameAssets.h"
#include "scenes/GameRuntime.h"
#include "ui/DialogDB.h"
#include "ui/GUIManager.h"
#include "ui/GameplayHud.h"
#include "ui/GunSelectionUI.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace Corvane::Brasswing;

constexpr double kFrameSeconds = 1.0 / 30.0;

void RunLevelScreen(benchmark::State& state, bool changeEveryFrame, bool withLevelMap) {
    const std::unique_ptr<engine::Runtime> runtime = GameRuntime::Create();
    engine::Prefs::SetShared(engine::Prefs::InMemory());
    const auto assets = std::make_shared<const GameAssets>(GameAssets::Load(GameAssets::DefaultFolder()));
    assets->display.Apply();
    auto system = bench::OffscreenRenderSystem();
    if (system == nullptr) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    const DataScene::Objects objects = DataScene::Build(*assets);
    engine::Application::Frame(kFrameSeconds);
    GUIManager* hud = GameplayHud::Build(assets->hud, {nullptr});
    GunSelectionUI::Build(GameplayHud::GunSelectionSlot(hud));
    if (withLevelMap) objects.dialogs->Show(DialogType::LevelSelection, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    for (int frame = 0; frame < 30; ++frame) engine::Application::Frame(kFrameSeconds);
    system->DrawFrame();
    if (const char* picture = std::getenv("BENCH_PICTURE")) system->RenderToPng(picture);

    const long passesBefore = engine::UiSystem::layoutPasses();
    for (auto _ : state) {
        if (changeEveryFrame) objects.saveData->CreditCoins(1);
        engine::Application::Frame(kFrameSeconds);
        system->DrawFrame();
    }
    state.counters["layout_passes_per_frame"] =
        static_cast<double>(engine::UiSystem::layoutPasses() - passesBefore) / static_cast<double>(state.iterations());
    state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) / 30.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LevelHudRelaidEveryFrame(benchmark::State& state) { RunLevelScreen(state, true, false); }
BENCHMARK(BM_LevelHudRelaidEveryFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LevelHudAndMapRelaidEveryFrame(benchmark::State& state) { RunLevelScreen(state, true, true); }
BENCHMARK(BM_LevelHudAndMapRelaidEveryFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LevelHudAndMapUnchanged(benchmark::State& state) { RunLevelScreen(state, false, true); }
BENCHMARK(BM_LevelHudAndMapUnchanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
