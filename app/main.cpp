#include "app/AppOptions.h"
#include "app/GameAssets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/Prefs.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

namespace {

constexpr int kDefaultHeadlessFrames = 300;
constexpr int kBadAssets = 1;

void OpenSaveStore(const app::AppOptions& options) {
    const std::filesystem::path folder = options.dataDir ? std::filesystem::path(*options.dataDir)
                                                         : engine::Prefs::DefaultFolder();
    engine::Prefs::SetShared(engine::Prefs::Open(folder));
}

// Reads and checks every authored file; on a problem, says which and where.
std::optional<app::GameAssets> LoadAssets(const app::AppOptions& options) {
    const std::filesystem::path folder =
        options.assetsDir ? std::filesystem::path(*options.assetsDir) : app::GameAssets::DefaultFolder();
    try {
        return app::GameAssets::Load(folder);
    } catch (const engine::AssetError& error) {
        std::fprintf(stderr, "brasswing: bad asset: %s\n", error.what());
        return std::nullopt;
    }
}

void RegisterScenes() {
    engine::SceneManager::RegisterScene("Empty", [] { engine::GameObject::Create("Main Camera"); });
}

int RunHeadless(const app::AppOptions& options) {
    engine::HeadlessRunner runner(1.0 / 30.0);
    engine::SceneManager::LoadScene("Empty");
    runner.RunFrames(options.frames > 0 ? options.frames : kDefaultHeadlessFrames);
    engine::Application::NotifyQuit();
    fmt::print("brasswing: ran {} frames, {:.1f} simulated seconds, scene '{}', seed {}\n", runner.framesRun(),
               engine::Time::time(), engine::SceneManager::GetActiveScene().name, options.seed);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const app::AppOptions& options = *parsed.options;

    engine::Log::SetConsoleLevel(options.logLevel);
    engine::Random::InitState(options.seed);
    engine::Application::SetTargetFrameRate(30);
    const std::optional<app::GameAssets> assets = LoadAssets(options);
    if (!assets) return kBadAssets;
    OpenSaveStore(options);
    RegisterScenes();
    return RunHeadless(options);
}
