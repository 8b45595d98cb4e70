// brasswing_soak: the autoplayed campaign played level after level in one process, headless,
// for a number of simulated minutes, to see whether anything keeps growing. Once per
// simulated minute (1800 frames) it prints one line:
//   minute 7: rss 81234 kB, pooled 96 (90 live), objects 412, levels 9, won 8
// (resident memory, the pools' entries and how many still hold a copy, live objects, levels finished and won).
// Warnings and errors go to stderr as in the game. scripts/soak.sh runs it and judges the
// figures.
//   brasswing_soak MINUTES DATA_FOLDER [SEED]
#include "data/Pref.h"
#include "engine/core/Application.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/Prefs.h"
#include "framework/Helper.h"
#include "framework/PoolersManager.h"
#include "scenes/GameAssets.h"
#include "scenes/GameRuntime.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuScene.h"

#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

using Corvane::Brasswing::GameAssets;
using Corvane::Brasswing::GameplayScene;
using Corvane::Brasswing::Helper;
using Corvane::Brasswing::MenuScene;

constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kFramesPerMinute = 30 * 60;
constexpr int kUsageError = 2;
// How long the player looks at the menu before pressing play.
constexpr int kMenuFrames = 30;

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The pools' entries, and how many of them still hold a live copy.
struct PoolFigures {
    std::size_t entries = 0;
    std::size_t live = 0;
};

PoolFigures CountPools() {
    PoolFigures figures;
    const Corvane::Vessik::PoolersManager* pools = Corvane::Vessik::PoolersManager::Ins();
    if (pools == nullptr) return figures;
    for (const auto& item : pools->poolerItems()) {
        figures.entries += item.pooledObjects.size();
        for (std::size_t index = 0; index < item.pooledObjects.size(); ++index)
            figures.live += item.pooledObjects[index] != nullptr;
    }
    return figures;
}

bool ParseCount(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int minutes = 0;
    int seed = 1;
    if (argc < 3 || argc > 4 || !ParseCount(argv[1], minutes) || (argc == 4 && !ParseCount(argv[3], seed))) {
        std::fprintf(stderr, "usage: brasswing_soak MINUTES DATA_FOLDER [SEED]\n");
        return kUsageError;
    }

    std::unique_ptr<engine::Runtime> runtime = Corvane::Brasswing::GameRuntime::Create();
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Random::InitState(static_cast<std::uint64_t>(seed));
    engine::Application::SetTargetFrameRate(30);

    std::shared_ptr<const GameAssets> assets;
    try {
        assets = std::make_shared<const GameAssets>(GameAssets::Load(GameAssets::DefaultFolder()));
    } catch (const engine::AssetError& error) {
        std::fprintf(stderr, "brasswing_soak: bad asset: %s\n", error.what());
        return 1;
    }
    engine::Prefs::SetShared(engine::Prefs::Open(argv[2]));

    engine::SdlPlatform::Options options;
    options.headless = true;
    options.mute = true;
    options.scriptedInput = true;
    options.display = assets->display;
    options.assets = assets->folder;
    const std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Create(options);
    platform->Install();

    engine::HeadlessRunner runner(kFrameSeconds);
    // The game's own flow: the data scene starts the saved current level, a finished level
    // returns to the menu, and the menu's play operation starts the next one.
    GameplayScene::Register(
        assets, GameplayScene::LevelChoice{},
        [](const std::string& line) {
            if (std::getenv("SOAK_REPORT") != nullptr) fmt::print("{}\n", line);
        },
        platform->script(), true);
    engine::SceneManager::RegisterScene(std::string(MenuScene::kName), [] { MenuScene::Build(); });
    engine::SceneManager::LoadScene(GameplayScene::kDataScene);

    int levels = 0;
    int won = 0;
    bool wasFinished = false;
    int framesInMenu = 0;
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            runner.RunFrames(1);
            if (GameplayScene::levelRefused()) {
                std::fprintf(stderr, "brasswing_soak: the saved level was refused\n");
                return 1;
            }
            const bool finished = GameplayScene::finished();
            if (finished && !wasFinished) {
                ++levels;
                won += GameplayScene::won();
            }
            wasFinished = finished;
            framesInMenu = engine::SceneManager::GetActiveScene().name == MenuScene::kName ? framesInMenu + 1 : 0;
            if (framesInMenu == kMenuFrames) Helper::LoadScene(std::string(GameplayScene::kName), true);
        }
        const PoolFigures pools = CountPools();
        fmt::print("minute {}: rss {} kB, pooled {} ({} live), objects {}, levels {}, won {}\n", minute,
                   ResidentKilobytes(), pools.entries, pools.live, engine::World::Get().ObjectCount(), levels, won);
        std::fflush(stdout);
    }
    engine::Application::NotifyQuit();
    runtime.reset();
    return 0;
}
