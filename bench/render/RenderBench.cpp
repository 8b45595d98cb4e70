// Drawing 2 000 sprites per frame offscreen (SDL's software renderer, the slowest back
// end we ship), against the same 2 000 copies made with plain SDL calls. The "budget"
// counter is the frame time as a fraction of 33.3 ms, the frame at 30 frames per second;
// the median of the repetitions is the figure to read. One sprite in twenty turns (kept
// as turned copies from the second frame). The first frame of a fresh back end, where
// every picture drawn is rasterised, is measured apart: it is most of a screenshot run.
#include "bench/support/OffscreenRenderSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void InstallModules(engine::Runtime& runtime) {
    engine::RenderModule::Install(runtime);
    engine::DrawModule::Install(runtime);
}

constexpr int kSprites = 2000;
// Mixed: units, enemies, slots and projectiles at board sizes (the 2 000 cover the screen
// about twenty times over). Small: what a busy fight is mostly made of.
const std::vector<std::string> kMixed{"chicken_03",   "chicken_09", "enemy_grunt", "enemy_brute", "bullet",
                                      "bullet_heavy", "coin",       "impact",      "battle_slot", "bench_slot"};
const std::vector<std::string> kSmall{"bullet", "bullet_heavy", "bullet_laser", "coin",
                                      "impact", "coin_sparkle", "muzzle_flash", "rocket"};

struct Placement {
    std::string sprite;
    engine::Vector3 position;
    float scale = 1.0f;
    float rotation = 0.0f;
};

std::vector<Placement> Placements(const std::vector<std::string>& pictures) {
    engine::Random::InitState(42);
    std::vector<Placement> placements;
    for (int i = 0; i < kSprites; ++i) {
        Placement placement;
        placement.sprite =
            pictures[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pictures.size())))];
        placement.position = {engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(-9.0f, 9.0f), 0.0f};
        placement.scale = engine::Random::Range(0.4f, 0.9f);
        // Few things turn in this game (homing missiles, some effects): one sprite in twenty.
        placement.rotation = i % 20 == 0 ? engine::Random::Range(-30.0f, 30.0f) : 0.0f;
        placements.push_back(placement);
    }
    return placements;
}

std::unique_ptr<engine::SdlRenderSystem> OffscreenSystem() {
    if (!engine::SpriteCatalog::loaded()) engine::SpriteCatalog::Load(std::string(BRASSWING_ASSETS) + "/sprites");
    return bench::OffscreenRenderSystem();
}

void SetBudgetCounter(benchmark::State& state) {
    // iterations / 30 per second, inverted: seconds per frame × 30 = share of 1/30 s.
    state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) / 30.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BuildSprites(const std::vector<Placement>& placements) {
    engine::SortingLayers::SetLayers({"Default", "Gameplay", "Enemies"});
    engine::GameObject* camera = engine::GameObject::Create("camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);
    for (const Placement& placement : placements) {
        engine::GameObject* object = engine::GameObject::Create(placement.sprite);
        object->transform()->SetPosition(placement.position);
        object->transform()->SetLocalScale({placement.scale, placement.scale, 1.0f});
        object->transform()->SetRotation(placement.rotation);
        object->AddComponent<engine::SpriteRenderer>(engine::SpriteCatalog::Get(placement.sprite))
            ->SetSortingLayerName(placement.sprite.rfind("enemy", 0) == 0 ? "Enemies" : "Gameplay");
    }
}

void BM_RenderSystem2000Sprites(benchmark::State& state) {
    engine::Runtime runtime;
    InstallModules(runtime);
    auto system = OffscreenSystem();
    if (system == nullptr) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    BuildSprites(Placements(state.range(0) == 0 ? kMixed : kSmall));
    for (auto _ : state) system->DrawFrame();
    SetBudgetCounter(state);
}
BENCHMARK(BM_RenderSystem2000Sprites)
    ->ArgName("small")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// A fresh back end's first frame of the mixed sprites: rasterising the ten pictures at
// their drawn sizes, making the sized copies, drawing.
void BM_FirstFrameOfAFreshBackEnd(benchmark::State& state) {
    engine::Runtime runtime;
    InstallModules(runtime);
    BuildSprites(Placements(kMixed));
    for (auto _ : state) {
        auto system = OffscreenSystem();
        if (system == nullptr) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        system->DrawFrame();
    }
    SetBudgetCounter(state);
}
BENCHMARK(BM_FirstFrameOfAFreshBackEnd)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The floor: the mixed textures and rectangles copied with SDL directly, no scene.
void BM_PlainSdl2000Copies(benchmark::State& state) {
    engine::Runtime runtime;
    InstallModules(runtime);
    auto system = OffscreenSystem();
    if (system == nullptr) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    SDL_Renderer* renderer = system->display().renderer();
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        double angle;
    };
    std::vector<Copy> copies;
    for (const Placement& placement : Placements(kMixed)) {
        const auto sprite = engine::SpriteCatalog::Get(placement.sprite);
        const float width = sprite->size().x * placement.scale * 50.0f;
        const float height = sprite->size().y * placement.scale * 50.0f;
        const float x = 270.0f + placement.position.x * 50.0f - width * 0.5f;
        const float y = 480.0f - placement.position.y * 50.0f - height * 0.5f;
        copies.push_back(
            {system->canvas().sprites().Get(placement.sprite), {x, y, width, height}, -placement.rotation});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Copy& copy : copies)
            SDL_RenderCopyExF(renderer, copy.texture, nullptr, &copy.dst, copy.angle, nullptr, SDL_FLIP_NONE);
    }
    SetBudgetCounter(state);
}
BENCHMARK(BM_PlainSdl2000Copies)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
