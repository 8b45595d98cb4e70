#pragma once

#include <memory>

namespace engine {
class RectTransform;
}

namespace Corvane::Brasswing {

class GUIManager;
class HudLayouts;
class Shield;

// Builds the level screen's HUD from its layout under the current scene and wires its
// elements: counters, grids, the chest, quest, repair and upgrade buttons, the pause,
// shop and booster buttons; the gun panel (with the buy button) goes in its slot. The middle of the screen, where units
// are dragged, stays free of it. Makes the scene's event system when the scene has none.
class GameplayHud {
public:
    struct Wiring {
        // The level's shield, for the repair and upgrade buttons.
        Shield* shield = nullptr;
    };

    // The name of the empty rectangle the level's gun panel is mounted in.
    static constexpr const char* kGunSelectionSlot = "GunSelectionSlot";

    static GUIManager* Build(const std::shared_ptr<const HudLayouts>& layouts, Wiring wiring);
    // Where the level's gun panel goes (build it under this rectangle); null without a HUD.
    static engine::RectTransform* GunSelectionSlot(const GUIManager* hud);
};

}  // namespace Corvane::Brasswing
