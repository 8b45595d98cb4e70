// Posting one id to N listeners through the dispatcher, against calling N std::functions
// held in a plain vector. The dispatcher keeps its semantics: the list fetched at the start
// of the post is the one invoked, so listeners may register and remove during it.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderModule.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/GameplayAction.h"

#include <benchmark/benchmark.h>

#include <any>
#include <functional>
#include <vector>

namespace {

using Corvane::ActionEventDispatcher::ActionCallback;
using Corvane::ActionEventDispatcher::ActionEventDispatcher;
using Corvane::ActionEventDispatcher::GameplayAction;

struct Counter {
    long hits = 0;
    void OnEvent(const std::any&) { benchmark::DoNotOptimize(++hits); }
};

void BM_PlainFunctionVector(benchmark::State& state) {
    Counter counter;
    std::vector<std::function<void(const std::any&)>> listeners;
    for (int i = 0; i < state.range(0); ++i)
        listeners.emplace_back([&counter](const std::any& p) { counter.OnEvent(p); });
    const std::any param = 3;
    for (auto _ : state) {
        for (const auto& listener : listeners) listener(param);
    }
    benchmark::DoNotOptimize(counter.hits);
}
BENCHMARK(BM_PlainFunctionVector)->Arg(1)->Arg(10)->Arg(100);

void BM_DispatcherPost(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Runtime runtime;
    engine::RenderModule::Install(runtime);
    auto* dispatcher = engine::GameObject::Create("Dispatcher")->AddComponent<ActionEventDispatcher>();
    Counter counter;
    for (int i = 0; i < state.range(0); ++i) {
        dispatcher->RegisterEvent(GameplayAction::BUY_GUN, ActionCallback::Bind<&Counter::OnEvent>(&counter));
    }
    const std::any param = 3;
    for (auto _ : state) dispatcher->PostEvent(GameplayAction::BUY_GUN, param);
    benchmark::DoNotOptimize(counter.hits);
}
BENCHMARK(BM_DispatcherPost)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
