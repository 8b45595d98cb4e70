#include "engine/core/Application.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {
namespace {

using LoopState = Application::LoopState;

LoopState& State() { return Runtime::Current().loop(); }

// Fixed steps are counted in scaled time; a tiny tolerance keeps 0.1 s from giving 4 steps.
constexpr double kStepTolerance = 1e-9;

// Calls every system present when the walk began, in order, without copying the list: one
// removed on the way is skipped (its place is emptied and closed after the walk), one
// added on the way waits for the next walk.
template <typename Call>
void ForEachSystem(LoopState& state, Call call) {
    ++state.walks;
    const std::size_t count = state.systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (EngineSystem* system = state.systems[i]) call(*system);
    }
    if (--state.walks == 0) std::erase(state.systems, nullptr);
}

void RunFixedSteps() {
    LoopState& state = State();
    state.fixedRemainder += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    while (state.fixedRemainder + kStepTolerance >= step) {
        state.fixedRemainder -= step;
        Time::SetInFixedStep(true);
        World::Get().RunFixedUpdate();
        ForEachSystem(state, [step](EngineSystem& system) { system.FixedStep(static_cast<float>(step)); });
        Time::SetInFixedStep(false);
    }
}

}  // namespace

void Application::Frame(double unscaledSeconds, bool drawn) {
    LoopState& state = State();
    World& world = World::Get();
    Time::BeginFrame(std::clamp(unscaledSeconds, 0.0, kMaximumDeltaTime));

    ForEachSystem(state, [](EngineSystem& system) { system.PollInput(); });
    world.RunStart();
    RunFixedSteps();
    world.RunUpdate();
    InvokeScheduler::Get().RunDue();
    RoutineScheduler::Get().ResumeDue();
    world.RunLateUpdate();
    if (drawn) ForEachSystem(state, [](EngineSystem& system) { system.Render(); });
    world.ProcessDestructions();
    SceneManager::ProcessPending();
    world.ProcessDestructions();
    ForEachSystem(state, [](EngineSystem& system) { system.EndOfFrame(); });
}

void Application::ShownFrame(double frameSeconds) {
    const int frames = framesPerShownFrame();
    for (int i = 0; i < frames && !State().quitRequested; ++i) Frame(frameSeconds, i + 1 == frames);
}

void Application::RunLoop() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!State().quitRequested) {
        const auto frameStart = Clock::now();
        const int fps = State().targetFrameRate;
        if (fps > 0) {
            ShownFrame(1.0 / fps);
            const auto budget = std::chrono::duration<double>(1.0 / fps);
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(budget));
        } else {
            // No rate asked for: as fast as the machine goes, on the wall clock.
            ShownFrame(std::chrono::duration<double>(frameStart - last).count());
        }
        last = frameStart;
    }
    NotifyQuit();
}

int Application::framesPerShownFrame() { return State().framesPerShownFrame; }

void Application::SetFramesPerShownFrame(int frames) { State().framesPerShownFrame = std::max(1, frames); }

int Application::targetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

void Application::Quit() { State().quitRequested = true; }

bool Application::quitRequested() { return State().quitRequested; }

void Application::NotifyPause(bool paused) { World::Get().BroadcastApplicationPause(paused); }

void Application::NotifyQuit() { World::Get().BroadcastApplicationQuit(); }

void Application::AddSystem(EngineSystem* system) {
    auto& systems = State().systems;
    if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

// A system may outlive the Runtime (the app's back ends close after it): it has left the loop then.
void Application::RemoveSystem(EngineSystem* system) {
    if (!Runtime::Exists()) return;
    LoopState& state = State();
    if (state.walks == 0) {
        std::erase(state.systems, system);
        return;
    }
    std::replace(state.systems.begin(), state.systems.end(), system, static_cast<EngineSystem*>(nullptr));
}

}  // namespace engine
