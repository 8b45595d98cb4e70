/*
 * Keeps the list of registered canvases and decides when their layout must be computed again.
 * Drawing goes through EnsureLayout, which compares the dirty flag, the recorded canvas placements
 * and a hash of the trees with the last pass, and then paints the canvases from bottom to top.
 * LayOutAll renews all three records, so each check measures change since that pass.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <functional>

namespace engine {

void UiSystem::Install(Runtime& runtime) { runtime.Install<UiSystem>(); }

UiSystem* UiSystem::Find() { return Runtime::Exists() ? Runtime::Current().Find<UiSystem>() : nullptr; }

void UiSystem::Register(Canvas* canvas) {
    UiSystem* system = Find();
    if (system == nullptr) system = &Runtime::Current().Install<UiSystem>();
    if (std::find(system->m_canvases.begin(), system->m_canvases.end(), canvas) != system->m_canvases.end()) return;
    system->m_canvases.push_back(canvas);
    system->m_dirty = true;
    // Only the step from no canvas to one adds the drawer; the duplicate check above keeps a
    // repeated registration from adding it again.
    if (system->m_canvases.size() == 1) ScreenOverlay::Add(system, kOverlayOrder);
}

void UiSystem::Unregister(Canvas* canvas) {
    UiSystem* system = Find();
    if (system == nullptr) return;
    std::erase(system->m_canvases, canvas);
    // Placements hold raw canvas pointers that PlacementsChanged follows, so they must go together
    // with the canvas.
    std::erase_if(system->m_placements, [canvas](const Placement& placement) { return placement.canvas == canvas; });
    system->m_dirty = true;
    if (system->m_canvases.empty()) ScreenOverlay::Remove(system);
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() {
    const UiSystem* system = Find();
    if (system == nullptr) return {};
    std::vector<Canvas*> ordered = system->m_canvases;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return ordered;
}

void UiSystem::MarkLayoutDirty() {
    if (UiSystem* system = Find()) system->m_dirty = true;
}

void UiSystem::EnsureLayout() {
    UiSystem* system = Find();
    if (system == nullptr) return;
    // The tree walk comes last because it costs the most. Skipping it loses nothing, as LayOutAll
    // takes a new signature anyway.
    if (system->m_dirty || system->PlacementsChanged() || system->StructureChanged()) system->LayOutAll();
}

void UiSystem::RebuildNow() {
    if (UiSystem* system = Find()) system->LayOutAll();
}

long UiSystem::layoutPasses() {
    const UiSystem* system = Find();
    return system == nullptr ? 0 : system->m_layoutPasses;
}

void UiSystem::DrawOverlay(RenderCanvas& canvas) {
    EnsureLayout();
    for (const Canvas* each : CanvasesInDrawOrder()) UiPainter::Paint(*each, canvas);
}

void UiSystem::LayOutAll() {
    // Cleared first: a layout step that marks the layout dirty again asks for another
    // pass next time instead of being lost.
    m_dirty = false;
    ++m_layoutPasses;
    m_placements.clear();
    // Taken before the canvases are laid out, so a layout step that alters a tree leaves a
    // mismatch for the next frame's check to find.
    m_signature = StructureSignature();
    m_signatureFrame = Time::frameCount();
    for (Canvas* canvas : m_canvases) {
        m_placements.push_back({canvas, canvas->screenRect(), canvas->safeArea()});
        UiLayout::LayOut(*canvas);
    }
}

// A world-space canvas moves with its camera and object, a screen canvas with the screen
// size; either change asks for a new layout without anyone marking it.
bool UiSystem::PlacementsChanged() const {
    if (m_placements.size() != m_canvases.size()) return true;
    for (const Placement& placement : m_placements) {
        if (placement.canvas->screenRect() != placement.rect) return true;
        if (placement.canvas->safeArea() != placement.safeArea) return true;
    }
    return false;
}

std::uint64_t UiSystem::StructureSignature() const {
    // FNV-1a over the walk of every canvas tree.
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint64_t value) {
        // Multiplying after each xor makes the order count, so swapping two siblings changes the
        // hash.
        hash ^= value;
        hash *= 1099511628211ull;
    };
    const std::function<void(const Transform&)> walk = [&](const Transform& node) {
        mix(node.gameObject()->GetInstanceID());
        mix(node.gameObject()->activeSelf() ? 1u : 2u);
        // The count separates trees that visit the same objects in the same order: A holding B and
        // C mixes counts 2, 0, 0, while A holding B holding C mixes 1, 1, 0.
        mix(static_cast<std::uint64_t>(node.childCount()));
        for (const Transform* child : node.children()) walk(*child);
    };
    for (const Canvas* canvas : m_canvases) walk(*canvas->transform());
    return hash;
}

bool UiSystem::StructureChanged() {
    const long frame = Time::frameCount();
    // At most one comparison per frame. A re-parenting made after it, with nothing marked dirty,
    // is noticed in the next frame.
    if (frame == m_signatureFrame) return false;
    m_signatureFrame = frame;
    return StructureSignature() != m_signature;
}

}  // namespace engine
