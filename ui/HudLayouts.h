#pragma once

#include "engine/ui/UiElementSpec.h"

#include <filesystem>

namespace Corvane::Brasswing {

// The level screen's layouts: the HUD itself and the two item templates its grids are
// filled with. Each file must hold every element the HUD's code wires by name, of the
// right kind; a file that lacks one is a bad asset naming the file and the element.
//   auto layouts = std::make_shared<const HudLayouts>(HudLayouts::Load(assets / "ui"));
class HudLayouts {
public:
    static constexpr const char* kHudFile = "hud.json";
    static constexpr const char* kSkillItemFile = "item_skill_collected.json";
    static constexpr const char* kBoosterItemFile = "item_active_booster.json";

    // folder is the assets' ui/ folder. Throws engine::AssetError.
    static HudLayouts Load(const std::filesystem::path& folder);

    engine::UiElementSpec hud;
    engine::UiElementSpec skillItem;
    engine::UiElementSpec boosterItem;
};

}  // namespace Corvane::Brasswing
