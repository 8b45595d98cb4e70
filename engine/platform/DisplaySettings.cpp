/*
 * Reads the logical screen size, sorting layers and two fonts from a JSON file. Load only fills a
 * settings object; Apply then hands the layers and the size to the renderer's static setters.
 * Apply leaves the fonts alone, so they have to be taken from the settings.
 */
#include "engine/platform/DisplaySettings.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/storage/JsonFileReader.h"

#include <set>

namespace engine {
namespace {

std::vector<std::string> ReadLayers(const JsonNode& list) {
    std::vector<std::string> names;
    // Only finds repeats; the vector keeps the file's order, which a sorted set would lose.
    std::set<std::string> seen;
    for (const JsonNode& item : list.Items()) {
        std::string name = item.AsString();
        item.Check(!name.empty(), "a sorting layer needs a name");
        item.Check(seen.insert(name).second, "sorting layer '" + name + "' is listed twice");
        names.push_back(std::move(name));
    }
    list.Check(seen.count("Default") == 1, "the list needs the \"Default\" layer");
    return names;
}

// A relative path starts at the settings file's folder: "fonts/a.ttf" named in "data/display.json"
// becomes "data/fonts/a.ttf".
std::filesystem::path ReadFont(const JsonNode& node, const std::filesystem::path& folder) {
    const std::filesystem::path path = node.AsString();
    node.Check(!path.empty(), "a font needs a path");
    const std::filesystem::path resolved = path.is_absolute() ? path : folder / path;
    // With an error code, a failed lookup returns false instead of throwing, and so meets the same
    // check as a missing file.
    std::error_code error;
    node.Check(std::filesystem::is_regular_file(resolved, error), "no font file " + resolved.string());
    return resolved;
}

}  // namespace

DisplaySettings DisplaySettings::Load(const std::filesystem::path& file) {
    const JsonFileReader reader(file);
    const JsonNode root = reader.Root();
    DisplaySettings settings;
    const JsonNode size = root["logicalSize"];
    settings.logicalWidth = size["width"].AsInt(1, kLargestSide);
    settings.logicalHeight = size["height"].AsInt(1, kLargestSide);
    settings.sortingLayers = ReadLayers(root["sortingLayers"]);
    const JsonNode fonts = root["fonts"];
    settings.regularFont = ReadFont(fonts["regular"], file.parent_path());
    settings.boldFont = ReadFont(fonts["bold"], file.parent_path());
    return settings;
}

void DisplaySettings::Apply() const {
    SortingLayers::SetLayers(sortingLayers);
    Camera::SetScreenSize(logicalWidth, logicalHeight);
}

}  // namespace engine
