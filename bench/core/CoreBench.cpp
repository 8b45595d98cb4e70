// Costs of the runtime's hot paths: building and destroying a small template, and
// resuming many waiting routines each frame.
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

struct Mover : engine::Behaviour {
    float speed = 1.0f;
};

void RegisterThreeObjectTemplate() {
    engine::Templates::Register("Enemy", [](engine::GameObject& root) {
        root.AddComponent<Mover>()->speed = 2.0f;
        engine::GameObject::Create("Body", root.transform())->AddComponent<Mover>();
        engine::GameObject::Create("Weapon", root.transform());
    });
}

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
    engine::Runtime runtime;
    RegisterThreeObjectTemplate();
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate("Enemy", {1, 2});
        engine::Object::Destroy(copy);
        engine::World::Get().ProcessDestructions();
    }
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

struct Waiter : engine::Behaviour {
    long resumes = 0;
    engine::Routine Loop() {
        while (true) {
            ++resumes;
            co_await engine::WaitForNextFrame{};
        }
    }
};

// One frame with 1 000 routines that each resume once; the frame's other phases are part of
// the measure, as they are in the game.
void BM_ThousandRoutinesPerFrame(benchmark::State& state) {
    engine::Runtime runtime;
    std::vector<Waiter*> waiters;
    engine::GameObject* host = engine::GameObject::Create("Host");
    for (int i = 0; i < 10; ++i) waiters.push_back(host->AddComponent<Waiter>());
    for (int i = 0; i < 1000; ++i)
        waiters[static_cast<std::size_t>(i % 10)]->StartCoroutine(waiters[static_cast<std::size_t>(i % 10)]->Loop());
    for (auto _ : state) engine::Application::Frame(1.0 / 30.0);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandRoutinesPerFrame);

}  // namespace
