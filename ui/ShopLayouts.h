#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiElementSpec.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Corvane::Brasswing {

// A star of the level rows: its layout (an Image at its top) and the two pictures it shows.
struct StarItemTemplate {
    engine::UiElementSpec layout;
    std::string activeSprite;
    std::string inactiveSprite;
};

// One look of a tab's image: its sprite and colour.
struct TabLook {
    std::string sprite;
    engine::Color color = engine::Color::white();
};

// The looks of the shop's tab bar.
struct TabLooks {
    TabLook idle;
    TabLook hover;
    TabLook selected;
    engine::Color activeLabel = engine::Color::white();
    engine::Color inactiveLabel = engine::Color::white();
    // The tab the shop opens on (an index into the shop's tabs).
    int defaultTab = 0;
};

// The authored layouts of the gun panel and the shop (ui/shop.json and the files it names),
// read and checked at start-up: every element the code wires by name must be there, so a
// layout that lacks one is a bad asset naming its file and the element, not a silent
// dead button. The data scene makes the loaded set current for the shop dialog's rows.
//   auto layouts = std::make_shared<const ShopLayouts>(ShopLayouts::Load(assets / "ui/shop.json"));
//   ShopLayouts::MakeCurrent(layouts);
class ShopLayouts {
public:
    static constexpr const char* kFileName = "ui/shop.json";
    // The tab bar's tabs, in the order they are listed.
    static constexpr const char* kGunTab = "GunTab";
    static constexpr const char* kSkillTab = "SkillTab";

    // Throws engine::AssetError naming the file, the JSON path or element and the problem.
    // The shop dialog's own layout (named by ui/dialogs.json beside it) is checked too.
    static ShopLayouts Load(const std::filesystem::path& file);

    // The set the shop's rows are made from in the current Runtime; null when none is.
    static void MakeCurrent(std::shared_ptr<const ShopLayouts> layouts);
    static std::shared_ptr<const ShopLayouts> Current();

    engine::UiElementSpec gunSelection;
    engine::UiElementSpec gunRow;
    engine::UiElementSpec skillRow;
    StarItemTemplate star;
    TabLooks tabs;
};

}  // namespace Corvane::Brasswing
