/*
 * Reads the shop's list file and the layout files it names into one ShopLayouts, and checks them
 * while doing so. Load goes through the list member by member: a layout is located by LayoutPath,
 * read, and compared with a table of the elements the code looks up. Sprites are checked against
 * the catalogue, and the shop dialog's own layout is checked without being kept. The first problem
 * throws, so a caller gets a complete set or none. MakeCurrent and Current then share a set
 * through a slot in the Runtime.
 */
#include "ui/ShopLayouts.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/ui/UiLayoutLoader.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using Type = engine::UiElementSpec::Type;

// What the code wires by name in a layout, and the kind of element it must be (none: any).
struct Needed {
    // The name has to match the one the code searches for, letter for letter, so renaming an
    // element means changing the layout, this table and the lookup together.
    const char* name;
    std::optional<Type> type;
};

// The entries without a type are looked up as plain objects or containers, so their kind does not
// matter here.
constexpr std::array kGunSelectionNeeds{
    Needed{"GunIcon", Type::Image},     Needed{"GunNumber", Type::Text},    Needed{"Stars", std::nullopt},
    Needed{"BuyButton", Type::Button},  Needed{"BuyPrice", Type::Text},     Needed{"UpgradeButton", Type::Button},
    Needed{"UpgradePrice", Type::Text}, Needed{"NextButton", Type::Button}, Needed{"PrevButton", Type::Button},
};
// Checked on the row as a whole: the search does not tell whether a button sits inside LockedArea
// or UnlockedArea.
constexpr std::array kGunRowNeeds{
    Needed{"LockedArea", std::nullopt}, Needed{"UnlockedArea", std::nullopt}, Needed{"GunIcon", Type::Image},
    Needed{"Stars", std::nullopt},      Needed{"LevelText", Type::Text},      Needed{"GunNumber", Type::Text},
    Needed{"UpgradePrice", Type::Text}, Needed{"BuyPrice", Type::Text},       Needed{"UpgradeButton", Type::Button},
    Needed{"BuyButton", Type::Button},
};
constexpr std::array kSkillRowNeeds{
    Needed{"PreviewIcon", Type::Image}, Needed{"Stars", std::nullopt},      Needed{"LevelText", Type::Text},
    Needed{"Description", Type::Text},  Needed{"UpgradePrice", Type::Text}, Needed{"UpgradeButton", Type::Button},
};
// The tabs must be Images because the picture of a tab is the Image on the tab object itself. The
// names repeat those that ShopDialog::Build looks for.
constexpr std::array kShopDialogNeeds{
    Needed{"CoinText", Type::Text},
    Needed{"TabHolder", std::nullopt},
    Needed{ShopLayouts::kGunTab, Type::Image},
    Needed{ShopLayouts::kSkillTab, Type::Image},
    Needed{"GunShopContent", Type::ScrollView},
    Needed{"SkillShopContent", Type::ScrollView},
};

// The first element named name at any depth (breadth first, as the code finds them).
const engine::UiElementSpec* FindSpec(const engine::UiElementSpec& root, std::string_view name) {
    // Goes down one level at a time. With a root holding A and B, and a "Stars" inside A as well
    // as one directly under the root, the latter is found first, whatever the order of the
    // children. The result points into root and is valid only as long as that tree is.
    std::vector<const engine::UiElementSpec*> level{&root};
    while (!level.empty()) {
        std::vector<const engine::UiElementSpec*> next;
        for (const engine::UiElementSpec* element : level) {
            if (element->name == name) return element;
            for (const engine::UiElementSpec& child : element->children) next.push_back(&child);
        }
        // An element without children adds nothing, so below the deepest level the list is empty
        // and the loop ends.
        level = std::move(next);
    }
    return nullptr;
}

template <std::size_t N>
void CheckNeeds(const engine::UiElementSpec& layout, const std::filesystem::path& file,
                const std::array<Needed, N>& needs) {
    // Stops at the first need that fails, so a layout lacking two elements reports the one listed
    // earlier.
    for (const Needed& need : needs) {
        const engine::UiElementSpec* found = FindSpec(layout, need.name);
        if (found == nullptr)
            throw engine::AssetError(file.string(), need.name, "the layout has no element named this");
        // Only the first element of that name is judged: one of the right kind deeper down does
        // not make up for a wrong one above it.
        if (need.type && found->type != *need.type)
            throw engine::AssetError(file.string(), need.name, "the element is not of the kind the code needs");
    }
}

// A layout file beside the list; its own errors name its own file.
std::filesystem::path LayoutPath(const std::filesystem::path& folder, const engine::JsonNode& name) {
    // An empty name is refused here, before the path is looked at.
    const std::string relative = name.AsNonEmptyString();
    const std::filesystem::path path(relative);
    // Layouts sit in the list's folder: no climbing out of it.
    name.Check(path.is_relative() && path.filename() == path, "must be a file name in ui/");
    return folder / path;
}

template <std::size_t N>
engine::UiElementSpec ReadLayout(const std::filesystem::path& folder, const engine::JsonNode& name,
                                 const std::array<Needed, N>& needs) {
    const std::filesystem::path file = LayoutPath(folder, name);
    // Read before it is checked, so a file that cannot be read is reported as such and not as
    // lacking an element.
    engine::UiElementSpec layout = engine::UiLayoutLoader::Read(file);
    CheckNeeds(layout, file, needs);
    return layout;
}

std::string ReadSprite(const engine::JsonNode& node) {
    std::string name = node.AsNonEmptyString();
    // Checked at load, so a misspelt sprite is reported at its place in the JSON and not when a
    // tab or star is first drawn.
    node.Check(engine::SpriteCatalog::Contains(name), "unknown sprite \"" + name + "\"");
    return name;
}

TabLook ReadLook(const engine::JsonNode& node) {
    // A member outside the list is an error, which catches a misspelt key that would otherwise go
    // unnoticed.
    node.RequireKnownMembers({"sprite", "color"});
    return TabLook{ReadSprite(node["sprite"]), engine::UiLayoutLoader::ReadColor(node["color"])};
}

StarItemTemplate ReadStar(const std::filesystem::path& folder, const engine::JsonNode& node) {
    node.RequireKnownMembers({"layout", "activeSprite", "inactiveSprite"});
    StarItemTemplate star;
    const std::filesystem::path file = LayoutPath(folder, node["layout"]);
    star.layout = engine::UiLayoutLoader::Read(file);
    // A star has no table of needed names; the one demand is on its top element, whose picture
    // changes between the two sprites.
    if (star.layout.type != Type::Image)
        throw engine::AssetError(file.string(), star.layout.name, "a star's top element must be an Image");
    star.activeSprite = ReadSprite(node["activeSprite"]);
    star.inactiveSprite = ReadSprite(node["inactiveSprite"]);
    return star;
}

TabLooks ReadTabs(const engine::JsonNode& node) {
    node.RequireKnownMembers({"idle", "hover", "selected", "activeLabel", "inactiveLabel", "defaultTab"});
    TabLooks tabs;
    tabs.idle = ReadLook(node["idle"]);
    tabs.hover = ReadLook(node["hover"]);
    tabs.selected = ReadLook(node["selected"]);
    tabs.activeLabel = engine::UiLayoutLoader::ReadColor(node["activeLabel"]);
    tabs.inactiveLabel = engine::UiLayoutLoader::ReadColor(node["inactiveLabel"]);
    // Limited to the two tabs of the shop, because ShopDialog::Build uses the number as an index
    // without a check of its own. A third tab needs a higher limit here.
    tabs.defaultTab = node["defaultTab"].AsInt(0, 1);
    return tabs;
}

// The shop dialog's layout is the one ui/dialogs.json names for it; without an entry there
// is no shop to check.
void CheckShopDialog(const std::filesystem::path& folder) {
    const std::filesystem::path list = folder / "dialogs.json";
    // A missing list is no error at this point, nor is one without "dialogs"; there is just
    // nothing to check.
    if (!std::filesystem::exists(list)) return;
    engine::JsonFileReader reader(list);
    const engine::JsonNode root = reader.Root();
    if (!root.Has("dialogs")) return;
    for (const engine::JsonNode& entry : root["dialogs"].Items()) {
        // Entries of other types are passed over, as is a shop entry that names no layout. The
        // loop does not stop at a match, so a second shop entry is checked too.
        if (!entry.Has("type") || entry["type"].AsString() != "ShopDialog" || !entry.Has("layout")) continue;
        const std::filesystem::path file = LayoutPath(folder, entry["layout"]);
        // The layout is read only for the check and dropped afterwards.
        CheckNeeds(engine::UiLayoutLoader::Read(file), file, kShopDialogNeeds);
    }
}

// A type of its own for the Runtime to store the set under.
struct ShopLayoutsSlot {
    std::shared_ptr<const ShopLayouts> layouts;
};

}  // namespace

ShopLayouts ShopLayouts::Load(const std::filesystem::path& file) {
    engine::JsonFileReader reader(file);
    const engine::JsonNode root = reader.Root();
    root.RequireKnownMembers({"gunSelection", "gunRow", "skillRow", "star", "tabs"});
    // The files named in the list are looked for beside it, wherever the list itself lies.
    const std::filesystem::path folder = file.parent_path();
    ShopLayouts layouts;
    layouts.gunSelection = ReadLayout(folder, root["gunSelection"], kGunSelectionNeeds);
    layouts.gunRow = ReadLayout(folder, root["gunRow"], kGunRowNeeds);
    layouts.skillRow = ReadLayout(folder, root["skillRow"], kSkillRowNeeds);
    layouts.star = ReadStar(folder, root["star"]);
    layouts.tabs = ReadTabs(root["tabs"]);
    // Last, after the shop's own files, so their errors are reported first.
    CheckShopDialog(folder);
    return layouts;
}

void ShopLayouts::MakeCurrent(std::shared_ptr<const ShopLayouts> layouts) {
    // The slot belongs to the current Runtime, so one has to exist here, unlike in Current. A null
    // set is passed on as a null slot, not as a slot holding null.
    engine::Runtime::Current().Replace<ShopLayoutsSlot>(
        layouts ? std::make_unique<ShopLayoutsSlot>(ShopLayoutsSlot{std::move(layouts)}) : nullptr);
}

std::shared_ptr<const ShopLayouts> ShopLayouts::Current() {
    // Can be asked without a Runtime; the answer is then the same null as for no set. The caller
    // shares ownership, so a set in use outlives its replacement.
    if (!engine::Runtime::Exists()) return nullptr;
    const ShopLayoutsSlot* slot = engine::Runtime::Current().Find<ShopLayoutsSlot>();
    return slot != nullptr ? slot->layouts : nullptr;
}

}  // namespace Corvane::Brasswing
