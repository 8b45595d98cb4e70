#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

// The ordered list of sorting layers: renderers on a later layer are drawn above those on
// an earlier one, whatever their sorting order. A layer's index is its place in the list.
// "Default" is always present, and the only layer until a game sets its own list (the
// platform applies the one of the game's display settings).
class SortingLayers {
public:
    // The layer list of a Runtime, installed once per Runtime with the standard layers.
    static void InstallState(Runtime& runtime);

    static constexpr std::string_view kDefault = "Default";

    static const std::vector<std::string>& Names();
    static int Count();
    static bool Contains(std::string_view name);
    // The index of the layer; an unknown name gives the index of "Default" and a warning
    // the first time that name is seen.
    static int IndexOf(std::string_view name);
    // The name at that index; "Default" for an index outside the list.
    static const std::string& NameOf(int index);

    // Replaces the list (back to front). Empty and repeated names are dropped, and
    // "Default" is put first if the list lacks it, each with a warning.
    static void SetLayers(const std::vector<std::string>& names);
    // Changes each time the list is replaced, so renderers can re-resolve cached indices.
    static unsigned generation();
};

}  // namespace engine
