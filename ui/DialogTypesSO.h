#pragma once

#include "engine/ui/UiElementSpec.h"
#include "ui/DialogType.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace Corvane::Brasswing {

// One dialog's template: its checked layout and whether Escape closes it.
struct DialogTemplate {
    engine::UiElementSpec layout;
    bool enableEscape = true;
};

// The dialog templates, indexed by DialogType, read from ui/dialogs.json and the layout
// files it names (one per dialog). A type without a template shows nothing; a template for
// a type whose dialog the game has no class for yet is refused at start-up.
//   auto types = std::make_shared<const DialogTypesSO>(DialogTypesSO::Load(assets / "ui/dialogs.json"));
class DialogTypesSO {
public:
    static constexpr const char* kFileName = "ui/dialogs.json";

    // Throws engine::AssetError naming the file, the JSON path and the problem.
    static DialogTypesSO Load(const std::filesystem::path& file);

    const DialogTemplate* Template(DialogType type) const;
    const DialogTemplate* Template(int index) const;

    std::array<std::optional<DialogTemplate>, kDialogTypeCount> dialogs;
    // One line of the reward dialog's list.
    engine::UiElementSpec rewardLine;
    // The game's store page, opened by the rate dialog; always a web link.
    std::string storeUrl;
};

}  // namespace Corvane::Brasswing
