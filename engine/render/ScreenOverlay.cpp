#include "engine/render/ScreenOverlay.h"

#include "engine/core/World.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
    OverlayDrawer* drawer = nullptr;
    int order = 0;
};

std::vector<Entry>& Drawers() {
    static std::vector<Entry> drawers;
    static const bool registered = [] {
        World::Get().AddResetHook([] { Drawers().clear(); });
        return true;
    }();
    (void)registered;
    return drawers;
}

}  // namespace

void ScreenOverlay::Add(OverlayDrawer* drawer, int order) {
    if (drawer == nullptr || Contains(drawer)) return;
    auto& drawers = Drawers();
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
    const std::vector<Entry> snapshot = Drawers();
    for (const Entry& entry : snapshot) {
        if (Contains(entry.drawer)) entry.drawer->DrawOverlay(canvas);
    }
}

}  // namespace engine
