#pragma once

#include "engine/render/OverlayDrawer.h"
#include "engine/ui/UiRect.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class RenderCanvas;
class Runtime;

// The interface state of a Runtime: the enabled canvases, the layout's dirty flag and the
// drawer that paints every canvas on the screen overlay after the world. It is installed
// the first time a canvas is enabled (or by Install), and needs the draw module's overlay.
// The layout is recomputed only when something marked it dirty or a canvas's place on
// screen changed; layoutPasses() counts the recomputations.
class UiSystem final : public OverlayDrawer {
public:
    static void Install(Runtime& runtime);
    // Null while no interface exists in the current Runtime.
    static UiSystem* Find();

    // Drawn above the world and the overlay drawers of lower orders.
    static constexpr int kOverlayOrder = 100;

    static void Register(Canvas* canvas);
    static void Unregister(Canvas* canvas);
    // Enabled canvases, bottom first (sorting order, then creation order).
    static std::vector<Canvas*> CanvasesInDrawOrder();

    static void MarkLayoutDirty();
    // Recomputes the layout if anything changed since the last pass.
    static void EnsureLayout();
    // Recomputes it now, whether or not anything changed.
    static void RebuildNow();
    static long layoutPasses();

    void DrawOverlay(RenderCanvas& canvas) override;

private:
    struct Placement {
        const Canvas* canvas;
        UiRect rect;
        UiRect safeArea;
    };
    void LayOutAll();
    bool PlacementsChanged() const;
    // A fingerprint of which elements hang where, in which order, and which are active:
    // objects re-parented or reordered through their Transform change it without telling
    // anyone. Compared once per frame.
    std::uint64_t StructureSignature() const;
    bool StructureChanged();

    std::vector<Canvas*> m_canvases;
    std::vector<Placement> m_placements;
    bool m_dirty = true;
    long m_layoutPasses = 0;
    std::uint64_t m_signature = 0;
    long m_signatureFrame = -1;
};

}  // namespace engine
