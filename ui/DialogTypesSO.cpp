#include "ui/DialogTypesSO.h"

#include "engine/platform/PlatformServices.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/DialogClasses.h"
#include "ui/UiRows.h"

#include <algorithm>

namespace Corvane::Brasswing {

namespace {

void RejectUnknownMembers(const engine::JsonNode& node, std::initializer_list<std::string_view> known) {
    for (const auto& [key, unused] : node.Value().items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) node[key].Fail("unknown member \"" + key + "\"");
    }
}

// A layout file beside the list; its own errors name its own file.
engine::UiElementSpec ReadLayout(const std::filesystem::path& folder, const engine::JsonNode& name) {
    const std::string relative = name.AsString();
    const std::filesystem::path path(relative);
    // Layouts sit in the list's folder: no climbing out of it.
    name.Check(!relative.empty() && path.is_relative() && path.filename() == path, "must be a file name in ui/");
    return engine::UiLayoutLoader::Read(folder / path);
}

}  // namespace

DialogTypesSO DialogTypesSO::Load(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    const engine::JsonNode root = reader.Root();
    RejectUnknownMembers(root, {"storeUrl", "rewardLine", "dialogs"});
    const std::filesystem::path folder = file.parent_path();

    DialogTypesSO types;
    types.storeUrl = root["storeUrl"].AsString();
    root["storeUrl"].Check(
        types.storeUrl.rfind("https://", 0) == 0 && engine::PlatformServices::IsOpenableUrl(types.storeUrl),
        "must be an https link");
    types.rewardLine = ReadLayout(folder, root["rewardLine"]);

    for (const engine::JsonNode& entry : root["dialogs"].Items()) {
        RejectUnknownMembers(entry, {"type", "layout", "enableEscape"});
        DialogType type{};
        const engine::JsonNode typeNode = entry["type"];
        if (!engine::EnumFromName(typeNode.AsString(), type)) typeNode.Fail("unknown dialog type");
        typeNode.Check(DialogClasses::Has(type), "no dialog class for this type yet");
        auto& slot = types.dialogs[static_cast<std::size_t>(type)];
        typeNode.Check(!slot.has_value(), "a second template for this type");
        DialogTemplate made;
        made.layout = ReadLayout(folder, entry["layout"]);
        typeNode.Check(made.layout.type == engine::UiElementSpec::Type::Canvas,
                       "the layout's top element must be a Canvas");
        for (std::string_view element : DialogClasses::RequiredElements(type)) {
            entry["layout"].Check(UiRows::FindSpec(made.layout, element) != nullptr,
                                  entry["layout"].AsString() + " has no element named \"" + std::string(element) +
                                      "\", which this dialog needs");
        }
        if (entry.Has("enableEscape")) made.enableEscape = entry["enableEscape"].AsBool();
        slot = std::move(made);
    }
    return types;
}

const DialogTemplate* DialogTypesSO::Template(int index) const {
    if (index < 0 || index >= kDialogTypeCount) return nullptr;
    const auto& slot = dialogs[static_cast<std::size_t>(index)];
    return slot ? &*slot : nullptr;
}

const DialogTemplate* DialogTypesSO::Template(DialogType type) const { return Template(static_cast<int>(type)); }

}  // namespace Corvane::Brasswing
