// Spawn must cost the same whatever the number of copies in the target's list. Each case
// fills the list with `copies` copies, all in use but one, and measures handing that one
// out and giving it back. The free copy sits last, where a walk over the list would be
// slowest. FirstFreeScan is that walk, for comparison.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"
#include "framework/Pooler.h"
#include "framework/PoolersManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Corvane::Vessik::ObjectPooler;
using Corvane::Vessik::Pool;
using Corvane::Vessik::PoolersManager;
using Corvane::Vessik::PoolerTarget;

constexpr int kKeys = 10;

std::string Key(int index) { return "bullet_" + std::to_string(index); }

// A manager whose list holds `copies` copies spread over kKeys keys, all in use but the
// last copy of key 0.
PoolersManager* FilledManager(int copies) {
    engine::Templates::Register("bullet", [](engine::GameObject&) {});
    auto pooler = std::make_shared<ObjectPooler>();
    for (int k = 0; k < kKeys; ++k) {
        Pool pool;
        pool.id = Key(k);
        pool.templateObject = "bullet";
        pool.startingQuantity = copies / kKeys;
        pooler->pools.push_back(pool);
    }
    engine::ConstructionScope construction;
    auto* manager = engine::GameObject::Create("Pools")->AddComponent<PoolersManager>();
    manager->objectPoolers = {pooler};
    return manager;
}

void TakeAllButOne(PoolersManager* manager) {
    const auto& list = manager->poolerItems().front().pooledObjects;
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->SetActive(true);
    list[list.size() / kKeys - 1]->SetActive(false);
}

void Spawn(benchmark::State& state) {
    engine::Runtime runtime;
    engine::RenderModule::Install(runtime);
    PoolersManager* manager = FilledManager(static_cast<int>(state.range(0)));
    TakeAllButOne(manager);
    const std::string key = Key(0);
    for (auto _ : state) {
        engine::GameObject* copy = manager->Spawn(PoolerTarget::NONE, key, {1.0f, 2.0f, 0.0f});
        benchmark::DoNotOptimize(copy);
        copy->SetActive(false);
    }
    state.counters["copies"] = static_cast<double>(manager->poolerItems().front().pooledObjects.size());
}

// The walk over every copy that the free index replaces.
void FirstFreeScan(benchmark::State& state) {
    engine::Runtime runtime;
    engine::RenderModule::Install(runtime);
    PoolersManager* manager = FilledManager(static_cast<int>(state.range(0)));
    TakeAllButOne(manager);
    const auto& list = manager->poolerItems().front().pooledObjects;
    const std::string key = Key(0);
    for (auto _ : state) {
        engine::GameObject* found = nullptr;
        for (std::size_t i = 0; i < list.size() && found == nullptr; ++i) {
            engine::GameObject* copy = list[i];
            const auto* pooler = copy->GetComponent<Corvane::Vessik::Pooler>();
            if (pooler != nullptr && pooler->id == key && !copy->activeInHierarchy()) found = copy;
        }
        benchmark::DoNotOptimize(found);
    }
}

}  // namespace

BENCHMARK(Spawn)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(FirstFreeScan)->Arg(100)->Arg(1000)->Arg(10000);
