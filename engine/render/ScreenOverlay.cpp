/*
 * Keeps a list of overlay drawers per Runtime, sorted on insertion so that drawing just walks it.
 * Adding a null or already listed drawer does nothing, and the list holds plain pointers it does
 * not own.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
    OverlayDrawer* drawer = nullptr;
    int order = 0;
};

struct OverlayDrawers {
    std::vector<Entry> entries;
};

std::vector<Entry>& Drawers() { return Runtime::Current().Get<OverlayDrawers>().entries; }

}  // namespace

void ScreenOverlay::InstallState(Runtime& runtime) { runtime.Install<OverlayDrawers>(); }

void ScreenOverlay::Add(OverlayDrawer* drawer, int order) {
    if (drawer == nullptr || Contains(drawer)) return;
    auto& drawers = Drawers();
    // upper_bound goes past equal orders: adding order 1 to 0, 1, 1, 2 inserts before the 2.
    const auto position = std::upper_bound(drawers.begin(), drawers.end(), order,
                                           [](int value, const Entry& entry) { return value < entry.order; });
    drawers.insert(position, {drawer, order});
}

void ScreenOverlay::Remove(OverlayDrawer* drawer) {
    std::erase_if(Drawers(), [drawer](const Entry& entry) { return entry.drawer == drawer; });
}

bool ScreenOverlay::Contains(const OverlayDrawer* drawer) {
    const auto& drawers = Drawers();
    return std::any_of(drawers.begin(), drawers.end(), [drawer](const Entry& entry) { return entry.drawer == drawer; });
}

void ScreenOverlay::DrawAll(RenderCanvas& canvas) {
    // Drawers may change the list while it is walked, hence the copy. The Contains check skips
    // those removed meanwhile, and added ones wait for the next call.
    const std::vector<Entry> snapshot = Drawers();
    for (const Entry& entry : snapshot) {
        if (Contains(entry.drawer)) entry.drawer->DrawOverlay(canvas);
    }
}

}  // namespace engine
