/*
 * Reads the dialog list and its layout files into one checked object, then answers lookups by type
 * or by name. Load goes through the file in a fixed order: the named layouts come before the
 * dialogs, because each dialog entry checks that the row layouts it needs are already there. A
 * failed check ends the load with an error, so no half-filled object is returned. Lookups give
 * pointers into this object, valid while it lives.
 */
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

// Turns a misspelt optional member into an error; otherwise "enableEscpe" would be skipped and the
// default used without a word.
void RejectUnknownMembers(const engine::JsonNode& node, std::initializer_list<std::string_view> known) {
    for (const auto& [key, unused] : node.Value().items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) node[key].Fail("unknown member \"" + key + "\"");
    }
}

// A file beside the list: no climbing out of its folder.
std::filesystem::path ReadFileName(const engine::JsonNode& name) {
    const std::string relative = name.AsString();
    const std::filesystem::path path(relative);
    name.Check(!relative.empty() && path.is_relative() && path.filename() == path, "must be a file name in ui/");
    return path;
}

// A layout file beside the list; its own errors name its own file.
engine::UiElementSpec ReadLayout(const std::filesystem::path& folder, const engine::JsonNode& name) {
    return engine::UiLayoutLoader::Read(folder / ReadFileName(name));
}

// Searches the children at every depth, but not the name of spec itself, so a required name on the
// top element alone does not count.
bool HasElement(const engine::UiElementSpec& spec, std::string_view name) {
    return std::any_of(spec.children.begin(), spec.children.end(), [name](const engine::UiElementSpec& child) {
        return child.name == name || HasElement(child, name);
    });
}

// The code wires behaviour to elements by name: a layout without one of them is an asset
// error at start-up instead of a screen whose button does nothing.
void RequireElements(const engine::JsonNode& layoutName, const engine::UiElementSpec& layout,
                     const std::vector<std::string_view>& names) {
    for (std::string_view name : names)
        layoutName.Check(HasElement(layout, name), layoutName.AsString() + " has no element named \"" +
                                                       std::string(name) + "\", which this dialog needs");
}

}  // namespace

DialogTypesSO DialogTypesSO::Load(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    const engine::JsonNode root = reader.Root();
    RejectUnknownMembers(root, {"storeUrl", "rewardLine", "layouts", "coinPacks", "dialogs"});
    const std::filesystem::path folder = file.parent_path();

    DialogTypesSO types;
    types.storeUrl = root["storeUrl"].AsString();
    // rfind with position 0 tests the prefix alone, without searching the rest of the string.
    root["storeUrl"].Check(
        types.storeUrl.rfind("https://", 0) == 0 && engine::PlatformServices::IsOpenableUrl(types.storeUrl),
        "must be an https link");
    types.rewardLine = ReadLayout(folder, root["rewardLine"]);
    // Optional here, but a dialog that requires a named layout still fails below when the section
    // is missing.
    if (root.Has("layouts")) {
        const engine::JsonNode layouts = root["layouts"];
        layouts.Check(layouts.Value().is_object(), "must be an object of layout names and files");
        for (const auto& [name, unused] : layouts.Value().items()) {
            const engine::JsonNode layoutFile = layouts[name];
            engine::UiElementSpec layout = ReadLayout(folder, layoutFile);
            // Checked before the move into the map, which leaves the local layout without its
            // contents.
            RequireElements(layoutFile, layout, DialogClasses::RequiredLayoutElements(name));
            types.layouts.emplace(name, std::move(layout));
        }
    }
    if (root.Has("coinPacks"))
        types.coinPacks = std::make_shared<const IAPSO>(IAPSO::Load(folder / ReadFileName(root["coinPacks"])));

    for (const engine::JsonNode& entry : root["dialogs"].Items()) {
        RejectUnknownMembers(entry, {"type", "layout", "enableEscape"});
        DialogType type{};
        const engine::JsonNode typeNode = entry["type"];
        if (!engine::EnumFromName(typeNode.AsString(), type)) typeNode.Fail("unknown dialog type");
        typeNode.Check(DialogClasses::Has(type), "no dialog class for this type yet");
        // A reference into the array, filled at the end of the loop body. A value already in it
        // means an earlier entry had the same type.
        auto& slot = types.dialogs[static_cast<std::size_t>(type)];
        typeNode.Check(!slot.has_value(), "a second template for this type");
        DialogTemplate made;
        made.layout = ReadLayout(folder, entry["layout"]);
        // GetDialog instantiates this layout without a parent, so its top element has to be the
        // canvas itself.
        typeNode.Check(made.layout.type == engine::UiElementSpec::Type::Canvas,
                       "the layout's top element must be a Canvas");
        RequireElements(entry["layout"], made.layout, DialogClasses::RequiredElements(type));
        // Rows are made later, while a dialog is in use; checking their layouts now moves that
        // failure to loading.
        for (std::string_view row : DialogClasses::RequiredLayouts(type))
            typeNode.Check(types.layouts.contains(row), "needs the layout \"" + std::string(row) + "\" in layouts");
        // Without the member the template keeps its default, true.
        if (entry.Has("enableEscape")) made.enableEscape = entry["enableEscape"].AsBool();
        slot = std::move(made);
    }
    return types;
}

const DialogTemplate* DialogTypesSO::Template(int index) const {
    // Accepts plain numbers from callers: 0 to 16 reach the array, while -1 and 17 give null, as
    // does a type whose slot is empty.
    if (index < 0 || index >= kDialogTypeCount) return nullptr;
    const auto& slot = dialogs[static_cast<std::size_t>(index)];
    return slot ? &*slot : nullptr;
}

const engine::UiElementSpec* DialogTypesSO::Layout(std::string_view name) const {
    // The map's transparent comparison lets find take the view without building a string.
    const auto found = layouts.find(name);
    return found != layouts.end() ? &found->second : nullptr;
}

const DialogTemplate* DialogTypesSO::Template(DialogType type) const { return Template(static_cast<int>(type)); }

}  // namespace Corvane::Brasswing
