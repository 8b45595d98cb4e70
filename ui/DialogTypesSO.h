#pragma once

#include "engine/ui/UiElementSpec.h"
#include "ui/DialogType.h"
#include "ui/IAPSO.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Brasswing {

// One dialog's template: its checked layout and whether Escape closes it.
struct DialogTemplate {
    engine::UiElementSpec layout;
    bool enableEscape = true;
};

// The dialog templates, indexed by DialogType, read from ui/dialogs.json and the layout
// files it names (one per dialog), with the other named layouts the interface builds from
// (screens and list rows) and the coin shop's products. A type without a template shows
// nothing; a template for a type whose dialog the game has no class for yet is refused at
// start-up, and so is a layout that lacks an element its code looks up by name.
//   auto types = std::make_shared<const DialogTypesSO>(DialogTypesSO::Load(assets / "ui/dialogs.json"));
class DialogTypesSO {
public:
    static constexpr const char* kFileName = "ui/dialogs.json";

    // Throws engine::AssetError naming the file, the JSON path and the problem.
    static DialogTypesSO Load(const std::filesystem::path& file);

    const DialogTemplate* Template(DialogType type) const;
    const DialogTemplate* Template(int index) const;
    // The named layout (a screen or a list row), or null.
    const engine::UiElementSpec* Layout(std::string_view name) const;

    std::array<std::optional<DialogTemplate>, kDialogTypeCount> dialogs;
    // One line of the reward dialog's list.
    engine::UiElementSpec rewardLine;
    // Screens and list rows by name ("MainUI", "BoosterShopItemUI" ...).
    std::map<std::string, engine::UiElementSpec, std::less<>> layouts;
    // The coin shop's products; null when the list names none.
    std::shared_ptr<const IAPSO> coinPacks;
    // The game's store page, opened by the rate dialog; always a web link.
    std::string storeUrl;
};

}  // namespace Corvane::Brasswing
