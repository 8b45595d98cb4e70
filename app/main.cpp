#include "app/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace {

constexpr int kDefaultHeadlessFrames = 300;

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
    RegisterScenes();
    return RunHeadless(options);
}
