/*
 * Reads the three layout files of the level screen and checks their element trees. Load hands
 * ReadChecked a file, the type its top element must have and a list of names with types;
 * ReadChecked looks each name up with FindSpec and throws on the first mismatch. A layout that
 * gets through holds every listed name.
 */
#include "ui/HudLayouts.h"

#include "engine/storage/AssetError.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/GameplayHud.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Corvane::Brasswing {

namespace {

using Type = engine::UiElementSpec::Type;
using Needed = std::initializer_list<std::pair<std::string_view, Type>>;

// Depth-first search that tests the element itself before its children, in order. With two
// elements of one name the earlier one in that walk wins. The result points into spec, so it is
// valid only while that tree lives unchanged; null means no match.
const engine::UiElementSpec* FindSpec(const engine::UiElementSpec& spec, std::string_view name) {
    if (spec.name == name) return &spec;
    for (const auto& child : spec.children) {
        if (const engine::UiElementSpec* found = FindSpec(child, name)) return found;
    }
    return nullptr;
}

// needed doesn't own its pairs: the braced list at the call lives until that call's full
// expression ends, so it may be read here but not stored.
engine::UiElementSpec ReadChecked(const std::filesystem::path& file, Type top, Needed needed) {
    engine::UiElementSpec spec = engine::UiLayoutLoader::Read(file);
    if (spec.type != top) throw engine::AssetError(file.string(), "", "the top element is of the wrong type");
    for (const auto& [name, type] : needed) {
        // The search includes the top element, and only the first match has its type checked: a
        // Text named "Icon" ahead of an Image named "Icon" is refused where an Image is needed.
        const engine::UiElementSpec* found = FindSpec(spec, name);
        if (found == nullptr) throw engine::AssetError(file.string(), "", fmt::format("no element named \"{}\"", name));
        if (found->type != type)
            throw engine::AssetError(file.string(), "", fmt::format("the element \"{}\" is of the wrong type", name));
    }
    return spec;
}

}  // namespace

HudLayouts HudLayouts::Load(const std::filesystem::path& folder) {
    HudLayouts layouts;
    // An exception here leaves Load at once: after a bad HUD file the two item files aren't read,
    // and no half-filled HudLayouts gets out.
    layouts.hud = ReadChecked(folder / kHudFile, Type::Canvas,
                              {{"CoinText", Type::Text},
                               {"WaveText", Type::Text},
                               {"WaveProgress", Type::Image},
                               {"WaveBanner", Type::Image},
                               {"WaveBannerText", Type::Text},
                               {"SkillGrid", Type::HorizontalLayout},
                               {"BoosterGrid", Type::HorizontalLayout},
                               {"ChestButton", Type::Button},
                               {"ChestCount", Type::Text},
                               {"QuestButton", Type::Button},
                               {"QuestCount", Type::Text},
                               {"RepairButton", Type::Button},
                               {"RepairPrice", Type::Text},
                               {"DurabilityFill", Type::Image},
                               {"UpgradeButton", Type::Button},
                               {"UpgradePrice", Type::Text},
                               {"DurabilityStat", Type::Text},
                               {"PauseButton", Type::Button},
                               {"ShopButton", Type::Button},
                               {"BoosterButton", Type::Button},
                               {"SpeedButton", Type::Button},
                               {GameplayHud::kGunSelectionSlot, Type::Panel}});
    layouts.skillItem = ReadChecked(folder / kSkillItemFile, Type::Button,
                                    {{"Icon", Type::Image},
                                     {"Cooldown", Type::Image},
                                     {"CooldownText", Type::Text},
                                     {"Amount", Type::Text},
                                     {"TimeGauge", Type::Image},
                                     {"TimeFill", Type::Image}});
    layouts.boosterItem =
        ReadChecked(folder / kBoosterItemFile, Type::Panel, {{"Icon", Type::Image}, {"Timer", Type::Text}});
    return layouts;
}

}  // namespace Corvane::Brasswing
